/*
 * Keeps the lines of a document as rows of texts, addressed from 1 as in the grid while the list
 * behind them counts from 0. The profile decides how many cells a row has and in which column a
 * figure stands. Each change that could leave no rows ends with one empty entry row.
 */
#include "sales/trade/trade_document.h"

#include "platform/vb_format.h"

namespace sales::trade {

TradeDocument::TradeDocument(TradeKind kind) : profile_(&ProfileOf(kind)) {
    clearLines();
}

TradeDocument::TradeDocument(const TradeProfile& profile) : profile_(&profile) {
    clearLines();
}

// A figure the profile has no column for reads as empty, and setCellAt ignores a write to it, so
// shared code need not ask first.
QString TradeDocument::cellAt(int row, int col) const {
    if (row < 1 || row > rowCount() || col < 0 || col >= profile_->cols) return {};
    return lines[row - 1].cells[col];
}

void TradeDocument::setCellAt(int row, int col, const QString& text) {
    if (row < 1 || row > rowCount() || col < 0 || col >= profile_->cols) return;
    lines[row - 1].cells[col] = text;
}

QString TradeDocument::cell(int row, Fig fig) const {
    return cellAt(row, profile_->col[fig]);
}

void TradeDocument::setCell(int row, Fig fig, const QString& text) {
    setCellAt(row, profile_->col[fig], text);
}

double TradeDocument::num(int row, Fig fig) const {
    return platform::vb::Val(cell(row, fig));
}

void TradeDocument::clearLines() {
    lines.clear();
    appendRow();
}

void TradeDocument::appendRow() {
    TradeLine line;
    for (int c = 0; c < profile_->cols; ++c) line.cells << QString();
    line.cells[0] = QString::number(rowCount() + 1);
    lines.append(line);
}

bool TradeDocument::appendRowIfLastHasProduct() {
    if (!hasProduct(rowCount())) return false;
    appendRow();
    return true;
}

void TradeDocument::removeRow(int row) {
    if (row < 1 || row > rowCount()) return;
    // Removing row 2 of 4 copies 3 into 2 and 4 into 3, then drops row 4.
    for (int r = row; r < rowCount(); ++r)
        for (int c = 1; c < profile_->cols; ++c) setCellAt(r, c, cellAt(r + 1, c));
    lines.removeLast();
    if (lines.isEmpty()) appendRow();
}

}  // namespace sales::trade
