#pragma once
// The opening stock as the opening stock window keeps it while it is typed:
// one line of 27 cells per batch (the grid shows them as they stand), the
// blank entry row always last, the keys of stored lines removed since Show,
// and the two totals.
//
// Rows are numbered as the grid numbers them: row 0 is the caption row, rows
// 1 to Rows()-2 are lines and Rows()-1 is the entry row. Every cell holds
// text; a rule reads a cell whole (core::ReadTypedNumber; 0 when it is empty
// or no number).

#include <QList>
#include <QString>
#include <QStringList>

namespace stock::opening {

enum OpStkCol : int {
    kSr = 0,
    kCode = 1,
    kName = 2,
    kQty = 3,
    kUnit = 4,
    kRate = 5,
    kTaxType = 6,
    kTaxRate = 7,
    kTaxAmt = 8,
    kAmount = 9,
    kMRP = 10,
    kSaleMethod = 11,
    kSalePct = 12,
    kSaleValue = 13,
    kSaleRate = 14,
    kWSQty = 15,
    kWSMethod = 16,
    kWSPct = 17,
    kWSValue = 18,
    kWSRate = 19,
    kPackDate = 20,
    kExpDate = 21,
    kRemark = 22,
    kPrdId = 23,
    kUnitId = 24,
    kKey = 25,  // the stored line's OpStkId; empty for a line added since Show
    kTaxId = 26,
    kColCount = 27,
};

// How a cell is edited: typed text (the month cells too), a number, picked
// from a list, or not at all. Columns 0 and 25 have no kind (kNoEdit).
enum EditKind : int { ekText = 0, ekNumber = 1, ekList = 2, ekReadOnly = 3, ekNoEdit = -1 };
EditKind KindOfColumn(int col);

// The number a cell's text reads as, and the texts numbers are written in:
// two decimals, or the shortest plain form.
double CellNum(const QString& text);
QString Amt(double value);
QString PlainNum(double value);

// The cells are one implicitly shared list, so that the grid showing a line
// shares its texts rather than copying them.
struct OpStkLine {
    QStringList cells = QStringList(kColCount);

    const QString& cell(int col) const { return cells[col]; }
    double num(int col) const { return CellNum(cells[col]); }
    void set(int col, const QString& text) { cells[col] = text; }
    void set(int col, QString&& text) { cells[col] = std::move(text); }
    void setAmt(int col, double value) { cells[col] = Amt(value); }
    bool hasProduct() const { return !cells[kPrdId].isEmpty(); }
};

class OpStkDocument {
  public:
    OpStkDocument() { Reset(); }

    // Back to one blank entry row, no removed keys, empty totals.
    void Reset();

    // Rows as the grid counts them, caption row included.
    int Rows() const { return static_cast<int>(rows_.size()) + 1; }
    int LastLineRow() const { return Rows() - 2; }
    int EntryRow() const { return Rows() - 1; }
    bool IsEntryRow(int row) const { return row == EntryRow(); }
    bool IsRow(int row) const { return row >= 1 && row <= EntryRow(); }

    OpStkLine& line(int row) { return rows_[row - 1]; }
    const OpStkLine& line(int row) const { return rows_[row - 1]; }

    // A new blank entry row below the last one, its serial written and its
    // stored-line key empty.
    void AddEntryRow();
    // Appends a row when the entry row has just received a product.
    void AddRowIfEntryFilled();
    // Replaces every row by the stored lines given and a blank entry row.
    void SetLines(QList<OpStkLine> lines);

    // Keys of stored lines removed since Show, for the save to delete.
    const QStringList& DeletedKeys() const { return deleted_; }

    QString totQty, totAmt;  // lblTotQty, LblTotAmt

    friend void DelOpStkRow(OpStkDocument& doc, int row);

  private:
    QList<OpStkLine> rows_;
    QStringList deleted_;
};

// The totals of quantity (column 3) and amount (column 9) over the lines,
// the entry row left out, with two decimals.
void CalcOpStkTot(OpStkDocument& doc);

// The same totals added up line by line, for a walk that passes each line
// anyway (Show adds each line as it is read).
class OpStkTotals {
  public:
    void Add(const OpStkLine& line) {
        qty_ += line.num(kQty);
        amount_ += line.num(kAmount);
    }
    void WriteTo(OpStkDocument& doc) const;

  private:
    double qty_ = 0, amount_ = 0;
};

// Removes a line: a stored line's key goes to the removed keys, the lines
// below move up (serials stay 1, 2, 3 ...) and the totals follow.
void DelOpStkRow(OpStkDocument& doc, int row);

// The other lines whose code (column 1) is exactly the code of `row`, in row
// order; none when that code is empty.
QList<int> ChkRowCode(const OpStkDocument& doc, int row);

// The message of the duplicate-code warning for a clash with line `other`.
QString DuplicateCodeMessage(const OpStkDocument& doc, int row, int other);

}  // namespace stock::opening
