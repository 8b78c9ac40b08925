#pragma once
// A physical stock taking as its screen keeps it: the taking's date, one line
// of 14 cells per counted product (the grid shows them as they stand), the
// blank entry row always last, and the markers of stored rows whose lines
// were removed. Rows are numbered as the grid numbers them: row 0 is the
// caption row, rows 1 to Rows()-2 are lines and Rows()-1 is the entry row.
// Every cell holds text; a rule reads a cell whole (core::ReadTypedNumber).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace stock::adjustments {

enum PhysStkCol : int {
    psSr = 0,
    psCode = 1,  // "Prod.Code", or "Retl Code" under code style 5
    psName = 2,
    psQty = 3,
    psUnit = 4,
    psStock = 5,
    psRate = 6,
    psAmount = 7,
    psMRP = 8,
    psSaleRate = 9,
    psExpDate = 10,
    psPrdId = 11,   // hidden
    psUnitId = 12,  // hidden
    psMarker = 13,  // hidden: the stored row a line came from
    kPhysStkCols = 14,
};

// The columns that take a figure: quantity, rate, amount, MRP, sale rate.
bool IsPhysFigureColumn(int col);
// The number a cell's text reads as (read whole, 0 when empty or no number)
// and the two ways numbers are written into cells: two decimals, or the
// shortest plain form (1, 12.5).
double PhysNum(const QString& text);
QString PhysAmt(double value);
QString PhysPlain(double value);

struct PhysStkLine {
    std::array<QString, kPhysStkCols> cells;
    const QString& cell(int col) const { return cells[col]; }
    double num(int col) const { return PhysNum(cells[col]); }
    qint32 prdId() const { return static_cast<qint32>(num(psPrdId)); }
    bool hasProduct() const { return !cells[psPrdId].isEmpty(); }
};

class PhysStkDocument {
  public:
    PhysStkDocument() { Reset(); }

    QDate date;  // the taking's date

    // One blank entry row, no removed markers, empty totals.
    void Reset();

    int Rows() const { return static_cast<int>(rows_.size()) + 1; }
    int LastLineRow() const { return Rows() - 2; }
    int EntryRow() const { return Rows() - 1; }
    bool IsRow(int row) const { return row >= 1 && row <= EntryRow(); }

    PhysStkLine& line(int row) { return rows_[row - 1]; }
    const PhysStkLine& line(int row) const { return rows_[row - 1]; }
    QString cell(int row, int col) const { return line(row).cell(col); }
    void setCell(int row, int col, const QString& text) { line(row).cells[col] = text; }
    double num(int row, int col) const { return line(row).num(col); }

    // A blank row below the last one, its "Sr." its row number.
    void AddEntryRow();
    // Adds an entry row when the last row has received a product.
    void AddRowIfEntryFilled();
    // Every row replaced by these lines and a blank entry row.
    void SetLines(QList<PhysStkLine> lines);
    // Removes a line (never the entry row): its marker joins the removed
    // markers, every cell but "Sr." of each line below moves up one row and
    // the last row goes; the totals follow.
    void ShiftPhysRows(int row);

    const QStringList& DeletedMarkers() const { return deleted_; }

    QString totQty, totAmt;  // lblTotQty, LblTotAmt

  private:
    QList<PhysStkLine> rows_;
    QStringList deleted_;
};

// The totals of "Qty" and "Amount" over the lines, the entry row left out,
// with two decimals.
void TotPhysStk(PhysStkDocument& doc);

// Every line's "Qty" set to "0" and its "Amount" to quantity x rate (so
// "0"); the totals follow. Nothing is stored until the next save.
void ZeroPhysQty(PhysStkDocument& doc);

// The find list: each product of the rows (the entry row included) once,
// its name as text and its id as data, in row order.
struct PhysListItem {
    QString text;
    qint64 id = 0;
};
QList<PhysListItem> LoadSrchPrd(const PhysStkDocument& doc);

// The first row after `current` up to the last row, then from row 1 up to
// `current`, whose product is `prdId`; 0 when none.
int FindPhysLine(const PhysStkDocument& doc, int current, qint32 prdId);

}  // namespace stock::adjustments
