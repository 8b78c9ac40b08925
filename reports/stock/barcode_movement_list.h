#pragma once
// The bar-code mode of the stock movement list: the heading of the period
// and the lines of a run with their group and grand totals, in the columns
// name, code, the switched-on figures (BarCodeColumns) and the product id.

#include <QDate>
#include <QString>
#include <vector>

#include "reports/stock/barcode_columns.h"

namespace reports::stock {

// " Bar Code Wise Stock Movement / Stock Valuation Report From : 01-May-2024
// To : 30-Jun-2024  "
QString BarCodeMovHeading(const QDate& from, const QDate& to);

// The lines of a run; the grand total reads "Grand" with "Code" under the
// code.
std::vector<ListLine> BarCodeListLines(const std::vector<BarCodeMovRow>& rows,
                                       const std::vector<BarCodeColumn>& columns);

}  // namespace reports::stock
