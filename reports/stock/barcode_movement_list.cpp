/*
 * Builds the heading text and takes the list lines from BarCodeLines, changing just the label
 * cells of the grand total.
 */
#include "reports/stock/barcode_movement_list.h"

#include <QStringList>

namespace reports::stock {

QString BarCodeMovHeading(const QDate& from, const QDate& to) {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral(
               " Bar Code Wise Stock Movement / Stock Valuation Report From : %1 To : "
               "%2  ")
        .arg(from.toString(format), to.toString(format));
}

std::vector<ListLine> BarCodeListLines(const std::vector<BarCodeMovRow>& rows,
                                       const std::vector<BarCodeColumn>& columns) {
    std::vector<ListLine> lines =
        BarCodeLines(rows, columns, {QStringLiteral("    "), QStringLiteral(" ")});
    // The grand total is taken to be the last line, so BarCodeLines must return at least one line,
    // with two or more cells.
    ListLine& grand = lines.back();
    grand.cells[0] = QStringLiteral("Grand");
    grand.cells[1] = QStringLiteral("Code");
    return lines;
}

}  // namespace reports::stock
