/*
 * Decides which figure columns appear and turns movement rows into grouped text lines.
 * BarCodeColumns filters the column table by the switches; the resulting list then goes to
 * BarCodeLines, so that cells and sums follow the same order. ColumnValue fetches each figure, and
 * GroupRows makes the final lines from the prepared rows.
 */
#include "reports/stock/barcode_columns.h"

#include <QStringList>
#include <array>

#include "core/formatting.h"

namespace reports::stock {

namespace {

// The order here is the order of output, since the filter keeps it. Rate and value get 15
// characters in the text printout, the other figures 10.
constexpr std::array<BarCodeColumn, 12> kShownColumns{{
    {ColOpening, FigOpening, "Opening", 1050, "Opening ", 10, 1000, 1070},
    {ColPurchase, FigPurchase, "Purchase", 1050, "Purchase ", 10, 1000, 1070},
    {ColSalesRet, FigSalesRet, "Sales Return", 1550, "S. Return ", 10, 1000, 1070},
    {ColExcess, FigExcess, "Excess", 1050, "Excess ", 10, 1000, 1070},
    {ColReceived, FigReceived, "Received", 1050, "Received ", 10, 1000, 1070},
    {ColSales, FigSales, "Sales", 1050, "Sales ", 10, 1000, 1070},
    {ColPurchaseRet, FigPurchaseRet, "Purchase Return", 1550, "P. Return ", 10, 1000, 1070},
    {ColShortage, FigShortage, "Shortage", 1050, "Shortage ", 10, 1000, 1070},
    {ColIssued, FigIssued, "Issued", 1050, "Issued ", 10, 1000, 1070},
    {ColBalance, FigBalance, "Balance", 1050, "Balance ", 10, 1000, 1070},
    {ColRate, kRateFigure, "Rate", 1050, "Rate ", 15, 1200, 1270},
    {ColStkValue, FigStkValue, "Value", 1050, "Value ", 15, 1200, 1270},
}};

}  // namespace

std::vector<BarCodeColumn> BarCodeColumns(const StkColSwitches& switches) {
    std::vector<BarCodeColumn> shown;
    if (!switches.exists) return shown;
    for (const BarCodeColumn& column : kShownColumns)
        if (column.switchedBy == ColBalance || switches.isOn(column.switchedBy))
            shown.push_back(column);
    return shown;
}

double ColumnValue(const BarCodeMovRow& row, const BarCodeColumn& column) {
    // The rate is no BarCodeFigure, so its marker -1 must be caught before the cast.
    return column.figure == kRateFigure ? row.rate
                                        : row.figure(static_cast<BarCodeFigure>(column.figure));
}

std::vector<ListLine> BarCodeLines(const std::vector<BarCodeMovRow>& rows,
                                   const std::vector<BarCodeColumn>& columns,
                                   const BarCodeNames& names) {
    std::vector<GroupedRow> grouped;
    grouped.reserve(rows.size());
    QString previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BarCodeMovRow& r = rows[i];
        const QString name = r.prdName.trimmed();
        // The i > 0 test keeps a first row with an empty name from matching the still empty
        // previous name.
        QStringList cells{i > 0 && r.prdName == previous ? names.blank : names.prefix + name,
                          r.prdCode.trimmed()};
        std::vector<double> sums;
        for (const BarCodeColumn& column : columns) {
            sums.push_back(ColumnValue(r, column));
            cells << core::FmtAmt(sums.back());
        }
        cells << QString::number(r.prdId);
        previous = name;
        grouped.push_back({r.prdMnGrp, r.prdSubGrp, cells, sums});
    }
    std::vector<int> sumColumns;
    // Cells 0 and 1 hold name and code, so the figures start at 2. Three columns give the sum
    // columns 2, 3 and 4 and a width of 6 cells, the last being the product id.
    for (std::size_t c = 0; c < columns.size(); ++c) sumColumns.push_back(int(c) + 2);
    return GroupRows(grouped, {int(columns.size()) + 3, sumColumns, QString(), QString()});
}

}  // namespace reports::stock
