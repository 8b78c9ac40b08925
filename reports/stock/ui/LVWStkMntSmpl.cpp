/*
 * Shows a stock movement run in a short form, with location, closing stock and value for each
 * product.
 */
#include "reports/stock/ui/LVWStkMntSmpl.h"

#include <QLabel>

namespace reports::stock {

LVWStkMntSmpl::LVWStkMntSmpl(QWidget* parent)
    : StockListWindow(QStringLiteral("LVWStkMntSmpl"), QStringLiteral("Stock Movement"), 11880,
                      7200, parent) {
    SetColumns({{QStringLiteral("Products"), 5000},
                {QStringLiteral("Prod Code"), 1200},
                {QStringLiteral("Unit"), 700},
                {QStringLiteral("Location"), 1500, true},
                {QStringLiteral("Closng Stk"), 1100, true},
                {QStringLiteral("Value"), 1200, true},
                {QStringLiteral("PrdId"), 0}});
}

// Unlike the detailed list, it shows no message on a failed read but hands the result back, so the
// caller must check it.
platform::db::Result LVWStkMntSmpl::PopStkMntSmplList(const StkMntSource& source) {
    // Here the run's rate choice shows or hides the value, as this list has no rate column.
    SetColumnWidth(SmplValue, source.withRate ? 1200 : 0);
    lblHdng->setText(StkMntHeading(source));
    std::vector<StkMntRow> rows;
    platform::db::Result read = ReadStkMntRun(source.runId, &rows);
    ShowLines(SimpleStkMntLines(rows), SmplClosing, SmplValue);
    return read;
}

}  // namespace reports::stock
