#pragma once
// The stock adjustment document as the screens edit it: its identity (prefix,
// number, date) and its lines as the nine texts of a grid row. Rows are
// numbered as in the grid: row 1 is the first line and the last row is
// always the blank entry row, whose serial is its own row number.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace stock::adjustments {

enum StkAdjCol {
    cSr = 0,
    cCode,
    cName,
    cQty,
    cUnit,
    cRate,
    cAmount,
    cPrdId,   // hidden
    cUnitId,  // hidden
    kStkAdjCols
};

struct StkAdjHeader {
    QString prefix;  // as typed
    qint64 docNo = 0;
    QDate date;
};

class StkAdjDocument {
  public:
    StkAdjDocument();  // the entry row alone

    // Grid rows: the heading row 0, the lines, the entry row.
    int Rows() const { return static_cast<int>(rows_.size()) + 1; }
    int LastRow() const { return Rows() - 1; }
    int LineCount() const { return Rows() - 2; }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // The leading numeric value of a cell (an empty text counts 0).
    double number(int row, int col) const;
    bool hasProduct(int row) const { return !cell(row, cPrdId).isEmpty(); }

    // A blank row at the end, its serial its row number.
    void appendEntryRow();
    // Drops the last row (the grid's Rows decreased by one).
    void dropLastRow();
    // Back to the entry row alone.
    void clear();

  private:
    QList<QStringList> rows_;  // rows_[0] is grid row 1
};

// A saved line's amount: quantity times rate, with two decimals.
QString LineAmount(double qty, double rate);

// The checks before a save: a document without lines says "Please select at
// least one product." and gives 0; the first line whose quantity is not
// above 0 says "Quantity can not be zero." and gives its row; -1 when the
// document passes.
int ValidStkAdj(const StkAdjDocument& doc);

}  // namespace stock::adjustments
