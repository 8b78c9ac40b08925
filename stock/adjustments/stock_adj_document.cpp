/*
 * Keeps the cells of a stock adjustment as text and checks the lines before they are used. Rows
 * count from 1 and columns from 0; reading outside them gives empty text, and writing there does
 * nothing. Clearing leaves one numbered row to type in.
 */
#include "stock/adjustments/stock_adj_document.h"

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"

namespace stock::adjustments {

StkAdjDocument::StkAdjDocument() {
    clear();
}

QString StkAdjDocument::cell(int row, int col) const {
    if (row < 1 || row > rows_.size() || col < 0 || col >= kStkAdjCols) return {};
    return rows_[row - 1][col];
}

void StkAdjDocument::setCell(int row, int col, const QString& text) {
    if (row < 1 || row > rows_.size() || col < 0 || col >= kStkAdjCols) return;
    rows_[row - 1][col] = text;
}

double StkAdjDocument::number(int row, int col) const {
    return core::ReadTypedNumber(cell(row, col)).value;
}

void StkAdjDocument::appendEntryRow() {
    QStringList row;
    for (int col = 0; col < kStkAdjCols; ++col) row << QString();
    rows_ << row;
    rows_.last()[cSr] = QString::number(rows_.size());
}

void StkAdjDocument::dropLastRow() {
    // The last remaining row is never removed, so there is still one to type in.
    if (rows_.size() > 1) rows_.removeLast();
}

void StkAdjDocument::clear() {
    rows_.clear();
    appendEntryRow();
}

QString LineAmount(double qty, double rate) {
    return core::FmtAmt(qty * rate, 0);
}

// Returns -1 when all is well, 0 when there are too few rows, else the first row whose quantity is
// not above 0. The result can't be tested as a plain true or false.
int ValidStkAdj(const StkAdjDocument& doc) {
    if (doc.Rows() <= 2) {
        platform::MsgBox(QStringLiteral("Please select at least one product."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return 0;
    }
    for (int row = 1; row <= doc.LineCount(); ++row) {
        if (doc.number(row, cQty) > 0) continue;
        platform::MsgBox(QStringLiteral("Quantity can not be zero."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        return row;
    }
    return -1;
}

}  // namespace stock::adjustments
