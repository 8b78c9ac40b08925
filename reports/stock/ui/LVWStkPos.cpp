/*
 * Reads one stock position run, turns its rows into display lines and hands these to the base list
 * under a heading made from the date.
 */
#include "reports/stock/ui/LVWStkPos.h"

#include <QLabel>

#include "reports/stock/stock_position_list.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

LVWStkPos::LVWStkPos(QWidget* parent)
    : StockListWindow(QStringLiteral("LVWStkPos"), QStringLiteral("Stock Position"), 11880, 7200,
                      parent) {
    SetColumns({{QStringLiteral("Product"), 4500},
                {QStringLiteral("Prod Code"), 1200},
                {QStringLiteral("Unit"), 700},
                {QStringLiteral("Bal Stock"), 1100, true},
                {QStringLiteral("Min level"), 950, true},
                {QStringLiteral("Dificit"), 1000, true},
                {QStringLiteral("Max level"), 950, true},
                {QStringLiteral("Over stk"), 1000, true},
                {QStringLiteral("PrdId"), 0}});
}

void LVWStkPos::PopStkPosList(qint32 runId, const QDate& date) {
    lblHdng->setText(StkPosHeading(date));
    std::vector<StkPosRow> rows;
    // The heading is already set here, so a failed read leaves the new date above an empty list.
    // Clearing the rows keeps those of an earlier run from standing under that date.
    if (platform::db::Result read = ReadStkPosRun(runId, &rows); !read) {
        ClearRows();
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
        return;
    }
    ShowLines(StkPosLines(rows), PosBalStk, PosOverStk);
}

}  // namespace reports::stock
