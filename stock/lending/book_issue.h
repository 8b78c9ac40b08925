#pragma once
// A book issue: books (products) lent to a member (an account) on a date,
// one line per book with the days allowed and the date it is due back. The
// document mirrors the screen's grid: rows 1 to Rows()-2 are the lines, the
// last row is the empty entry row whose serial is already shown. Cells hold
// texts as the grid shows them; the due date as "dd/MMM/yyyy".

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace stock::lending {

// The columns of the lines grid.
enum BookCol : int {
    kColSr = 0,
    kColCode = 1,
    kColTitle = 2,
    kColDays = 3,
    kColDueDate = 4,
    kColPrdId = 5,
    kColRct = 6,
    kColBook2Id = 7,
    kBookCols = 8,
};

// The due date as the grid shows it, and read back (empty for no date).
QString DueDateText(const QDate& date);
QDate DueDateOf(const QString& text);

class BookIssue {
  public:
    BookIssue() { ClearLines(); }

    qint32 book1Id = 0;  // 0 until saved
    QString docPref;
    QString docNo;
    QDate docDate;
    qint32 actId = 0;
    QString remark;
    // Book2Id of every line removed since the issue was shown (0 for a line
    // never saved).
    QList<qint32> lngDelLineIds;

    // Grid rows: the heading, the lines and the entry row.
    int Rows() const { return static_cast<int>(rows_.size()) + 1; }
    int LineCount() const { return Rows() - 2; }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    qint32 prdId(int row) const { return cell(row, kColPrdId).toInt(); }
    bool hasBook(int row) const { return prdId(row) > 0; }
    bool isReceived(int row) const { return cell(row, kColRct).trimmed() == QLatin1String("1"); }

    // Only the entry row, serial 1.
    void ClearLines();
    // A saved line appended before the entry row; the entry row's serial
    // becomes the number of lines plus one.
    void AppendSavedLine(const QStringList& cells);
    // When the last row holds a book, a new entry row after it, its serial
    // the row number.
    void AddEntryRowIfNeeded();
    // The rows below move up one from `row`; every row keeps its own serial
    // and the last row goes.
    void RemoveIssRow(int row);

  private:
    QList<QStringList> rows_;  // row r of the grid is rows_[r - 1]
};

}  // namespace stock::lending
