#include "reports/stock/ui/LVWStkMnt.h"

#include <QLabel>

#include "core/context.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

LVWStkMnt::LVWStkMnt(QWidget* parent)
    : StockListWindow(QStringLiteral("LVWStkMnt"), QStringLiteral("Stock Movement"), 11880, 7200,
                      parent) {
    SetColumns({{QStringLiteral("Products"), 4500},
                {QStringLiteral("Prod Code"), 1200},
                {QStringLiteral("Unit"), 700},
                {QStringLiteral("Op Stk"), 1050, true},
                {QStringLiteral("Recd Qty"), 1050, true},
                {QStringLiteral("Isud Qty"), 1050, true},
                {QStringLiteral("Closng Stk"), 1050, true},
                {QStringLiteral("Rate"), 1200, true},
                {QStringLiteral("Value"), 1200, true},
                {QStringLiteral("PrdId"), 0}});
}

void LVWStkMnt::PopStkMntList(const StkMntSource& source) {
    SetColumnWidth(DetRate, source.withRate ? 1200 : 0);
    lblHdng->setText(StkMntHeading(source));
    std::vector<StkMntRow> rows;
    if (platform::db::Result read = ReadStkMntRun(source.runId, &rows); !read)
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
    ShowLines(DetailedStkMntLines(rows, core::ctx().blnNegStkVal != 0), DetOpStk, DetValue);
}

}  // namespace reports::stock
