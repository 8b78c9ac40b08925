/*
 * Keeps the lines of a book issue as rows of text that match the screen's grid, and turns due
 * dates into text and back. The list is never left empty: the constructor starts it with an entry
 * row and RemoveIssRow puts one back when the last row goes, which AppendSavedLine relies on.
 */
#include "stock/lending/book_issue.h"

#include <QLocale>

namespace stock::lending {

namespace {

// Written and read in the C locale, so the month names are the English ones whatever the machine's
// language.
const QString kDueFormat = QStringLiteral("dd/MMM/yyyy");

QStringList emptyRow(int serial) {
    QStringList cells(kBookCols);
    cells[kColSr] = QString::number(serial);
    return cells;
}

}  // namespace

QString DueDateText(const QDate& date) {
    return date.isValid() ? QLocale::c().toString(date, kDueFormat) : QString();
}

QDate DueDateOf(const QString& text) {
    return QLocale::c().toDate(text.trimmed(), kDueFormat);
}

QString BookIssue::cell(int row, int col) const {
    if (row < 1 || row > rows_.size() || col < 0 || col >= kBookCols) return {};
    return rows_[row - 1][col];
}

void BookIssue::setCell(int row, int col, const QString& text) {
    if (row < 1 || row > rows_.size() || col < 0 || col >= kBookCols) return;
    rows_[row - 1][col] = text;
}

void BookIssue::ClearLines() {
    rows_ = {emptyRow(1)};
}

void BookIssue::AppendSavedLine(const QStringList& cells) {
    QStringList line = cells;
    while (line.size() < kBookCols) line << QString();
    // With two lines and the entry row, the new line goes in at index 2 and the entry row, pushed
    // down, gets serial 4.
    rows_.insert(rows_.size() - 1, line.mid(0, kBookCols));
    rows_.last()[kColSr] = QString::number(rows_.size());
}

void BookIssue::AddEntryRowIfNeeded() {
    if (!hasBook(Rows() - 1)) return;
    rows_ << emptyRow(Rows());
}

void BookIssue::RemoveIssRow(int row) {
    if (row < 1 || row > rows_.size()) return;
    for (int r = row; r < rows_.size(); ++r)
        for (int c = 1; c < kBookCols; ++c) rows_[r - 1][c] = rows_[r][c];
    rows_.removeLast();
    if (rows_.isEmpty()) ClearLines();
}

}  // namespace stock::lending
