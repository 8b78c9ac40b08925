#pragma once
// The grid of the entry screens: a table of texts addressed by row and column,
// with fixed (heading) rows and columns, column widths in twips (0 hides a
// column) and a current cell. Row 0 is the heading row when there are fixed
// rows: it is shown as the table's header, so it stays in view while the lines
// scroll, and it is read and written like any other row. Cells are never
// edited in place; screens lay their own editors over the current cell.
//
// Rows and columns out of the grid are ignored on writing and read as the
// empty text, so a screen's loop past the last row cannot fail.
//
// The texts live in the grid's own light model rather than in one item per
// cell, so that a screen can show thousands of lines at once.
//
// Tab and Shift+Tab on the grid hand the focus to the next or previous
// control of the window, whatever the screen does with the grid's other
// keys: a grid never keeps the keyboard, also while it shows a document that
// takes no key.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTableView>

class QKeyEvent;

namespace platform {

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT
  public:
    // Two rows and two columns, one of each fixed, as a new grid begins.
    explicit FlexGrid(QWidget* parent = nullptr);

    // Setting fewer rows drops the last ones; more adds empty rows. Fixed
    // rows and columns never outnumber the rows and columns.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The text of the current cell.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    // Every text of one row at once: the first text goes to column 0; cells
    // beyond the texts given are emptied. The cheap way to fill many rows.
    void setRowTexts(int row, const QStringList& texts);

    // Widths in twips; 0 hides the column, below 0 restores the default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The least height of a row, in twips.
    void setRowHeightMin(int twips);

    // The current cell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // Empties every cell, heading included, and drops cell formatting; the
    // numbers of rows and columns and the column settings stay.
    void Clear();

    // Headings and widths in one text: segments joined by "|", one a column,
    // each the heading padded with blanks to the wanted width; a leading "<",
    // "^" or ">" aligns the column left, centred or right. Sets the number of
    // columns to the number of segments. (Row headings after ";" are not
    // supported.)
    void setFormatString(const QString& format);

    // Alignment of a whole column; a cell's own alignment goes first.
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Colours of one cell; an invalid colour means the grid's own.
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);

    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // The view's rows and columns and its current cell, as the table counts
    // them: the heading row is the header, so the table's row 0 is the
    // grid's row 1 while there are fixed rows.
    int rowCount() const;
    int columnCount() const;
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int tableRow, int col);

    // Whether a key moves the focus on from the grid: Tab or Shift+Tab,
    // without Ctrl or Alt.
    static bool LeavesGrid(const QKeyEvent* key);

  signals:
    // The view's current cell moved, in the table's rows (see rowCount()).
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void leaveHeading(Qt::FocusReason reason);
    friend class FlexGridDelegate;
    // 1 while row 0 is shown as the header, else 0.
    int headerRows() const { return fixedRows_ > 0 ? 1 : 0; }
    void keepCurrentCellInGrid();
    void showCurrentCell();
    void onCurrentCellChanged(int tableRow, int col);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    bool restructuring_ = false;
    FlexGridModel* cells_ = nullptr;
};

}  // namespace platform
