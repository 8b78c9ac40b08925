/*
 * Shows either a detailed stock movement run or a bar-code movement run in the same list. The
 * constructor sets the fixed columns of the detailed list, which PopStkMntList fills.
 * PopBarCodeMovList replaces them with columns made from the stored switches, so the caller has to
 * set dtFr, dtTo and lngStkBrId before calling it.
 */
#include "reports/stock/ui/LVWStkMnt.h"

#include <QLabel>

#include "core/context.h"
#include "platform/ui/twips.h"
#include "reports/stock/barcode_movement_list.h"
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
    // The width is set in both cases, so a run with rates shows the column again after one
    // without.
    SetColumnWidth(DetRate, source.withRate ? 1200 : 0);
    lblHdng->setText(StkMntHeading(source));
    std::vector<StkMntRow> rows;
    if (platform::db::Result read = ReadStkMntRun(source.runId, &rows); !read)
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
    // The context flag for negative stock is turned into a bool for the line builder, and the last
    // two arguments are the first and last figure columns, from opening stock to value.
    ShowLines(DetailedStkMntLines(rows, core::ctx().blnNegStkVal != 0), DetOpStk, DetValue);
}

void LVWStkMnt::PopBarCodeMovList() {
    platform::SetTwipsGeometry(this, 10, 1000, 14865, 7200);
    lblHdng->setText(QStringLiteral("Label1"));
    ClearRows();
    StkColSwitches switches;
    std::vector<BarCodeMovRow> rows;
    platform::db::Result read = ReadStkColSwitches(&switches);
    // The rows are read only when the switches were, so the error reported below is that of the
    // first step that failed.
    if (read) read = ReadBarCodeMovRun(lngStkBrId, &rows);
    if (!read)
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
    const std::vector<BarCodeColumn> figures = BarCodeColumns(switches);
    std::vector<platform::ui::ListColumn> columns;
    // Without a switch row the column list stays empty, and SetColumns then takes away the fixed
    // columns set by the constructor.
    if (switches.exists) {
        columns = {{QStringLiteral("Particulars"), 3500}, {QStringLiteral("Code"), 1200}};
        for (const BarCodeColumn& figure : figures)
            columns.push_back({QLatin1String(figure.listCaption), figure.listWidth, true});
        columns.push_back({QStringLiteral("PrdId"), 0, true});
    }
    SetColumns(columns);
    if (!switches.exists) return;
    lblHdng->setText(BarCodeMovHeading(dtFr, dtTo));
    // The last column is PrdId, so the last figure is at size minus 2: three figures make six
    // columns, indices 0 to 5, and the range ends at 4. Even without figures there are three
    // columns, so the subtraction cannot go below 1.
    ShowLines(BarCodeListLines(rows, figures), 1, int(columns.size()) - 2);
}

}  // namespace reports::stock
