#pragma once
// A worksheet as plain data: cells named as the sheet names them ("C1",
// "AD10"), each a text, or an amount that the file holds as a number shown
// with two decimals. The spreadsheet outputs fill a grid; one writer puts it
// into a file, and tests read it cell by cell.

#include <QMap>
#include <QString>

namespace reports::vat {

struct SheetCell {
    int row = 0;     // from 1
    int column = 0;  // from 1 (A)
    QString text;
    bool amount = false;  // text is a number written with two decimals
};

// The letters of a column from 1 ("A", "Z", "AA"); empty below 1.
QString ColumnLetters(int column);

class SheetGrid {
  public:
    void setText(int column, int row, const QString& text);
    void setAmount(int column, int row, const QString& formatted);

    // The cell's text; empty for a cell never written.
    QString text(const QString& name) const;
    bool has(const QString& name) const { return cells_.contains(name); }
    bool isAmount(const QString& name) const;
    const QMap<QString, SheetCell>& cells() const { return cells_; }

  private:
    void set(const SheetCell& cell);
    QMap<QString, SheetCell> cells_;
};

// A row written cell after cell from column A.
class SheetRowWriter {
  public:
    SheetRowWriter(SheetGrid& grid, int row) : grid_(grid), row_(row) {}
    void text(const QString& text) { grid_.setText(column_++, row_, text); }
    void amount(const QString& formatted) { grid_.setAmount(column_++, row_, formatted); }

  private:
    SheetGrid& grid_;
    int row_;
    int column_ = 1;
};

}  // namespace reports::vat
