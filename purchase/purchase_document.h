#pragma once
// The purchase document as the purchase window keeps it while it is typed:
// the header, the lines of forty cells each (the grid shows them as they
// stand, and the save takes them whole), the footer fields and the totals.
//
// Every cell holds text, as the grid does: a rule reads a cell as a number
// (the leading number of its text, 0 when there is none) and writes numbers
// with two decimals, so that each step works on the rounded results of the
// steps before it, exactly as the shop sees them.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "purchase/purchase_columns.h"

namespace purchase {

// The number a cell's text reads as.
double CellNum(const QString& text);
// An amount as the cells hold it: two decimals.
QString Amt(double value);

struct PurLine {
    std::array<QString, kColCount> cells;

    const QString& cell(int col) const { return cells[col]; }
    double num(int col) const { return CellNum(cells[col]); }
    void set(int col, const QString& text) { cells[col] = text; }
    void setAmt(int col, double value) { cells[col] = Amt(value); }
};

// The paired percentage and value fields of the footer, by the code of the
// field the user types in.
enum FooterField : int {
    ffDiscRate = 0,
    ffDiscVal = 1,
    ffTaxRate = 2,
    ffTaxVal = 3,
    ffAORate = 4,
    ffAOVal = 5,
    ffLORate = 6,
    ffLOVal = 7,
};
inline constexpr int kFooterFields = 8;
// The code of no footer field: the grid is being edited.
inline constexpr int kGridEdit = -1;

struct PurFooter {
    std::array<QString, kFooterFields> text;  // as the boxes show them
    // The value each field had when it last counted as a change; -1 at a new
    // document, so that the first value typed always counts.
    std::array<double, kFooterFields> last{-1, -1, -1, -1, -1, -1, -1, -1};
    int intHeadEdit = kGridEdit;  // the field being typed in
    QString rounding;             // TxtRound: net after rounding less before

    // A field's figure read whole (core/typed_numbers.h); 0 for a text the
    // reader refuses, which FiguresTaken stops before a save.
    double num(int field) const;
};

// The total labels, as texts with two decimals, and the sums behind them.
struct PurTotals {
    QString qty, freeQty, wasteQty, amount, disc1, disc2, tax, gross, net;
    double dblDocTotal = 0;   // the unrounded sum of the line net amounts
    double dblNetBefore = 0;  // the net before rounding, two decimals
};

// The header of the document. Numbering, party, dates and the rest of the
// header are filled by the life cycle and the header fields.
struct PurHeader {
    qint16 docId = 0;  // the document type of the window's mode
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
};

// The company options that the line rules, the totals and the rate defaults
// follow; read once when the window loads.
struct PurOptions {
    qint16 newId = 0;             // the company whose rounding the net takes
    qint16 intSalRateMethod = 0;  // 1 mark-up, otherwise discount on MRP
    qint16 intNoSalRateChk = 0;   // 0 asks before a sale rate under the landing rate
    bool mrpShown = true;         // the MRP column is shown in the window's mode
    bool landingShown = true;     // the landing-rate column is shown
    // The less-other value and its percentage are taken on the gross less
    // the discount plus the add-other value (else less the discount only).
    bool lessOtherAfterAddOther = false;
    // Mark-up is taken on the purchase rate (else on the landing rate).
    bool markUpOnPurRate = false;
    // A sale rate under the landing rate is refused (else asked about).
    bool saleRateUnderLandingRefused = false;
    // A default method other than 1 or 2 leaves the methods a new line got
    // (else it means discount on MRP).
    bool methodOnlyByOption = false;
};

class PurDocument;

// Whether every figure of the lines and the totals reads whole
// (core/typed_numbers.h) and lies within the largest figure. *row names the
// first line that does not, 0 when the totals do not. The footer fields'
// texts are FiguresTaken's: a text refused there stays as typed until the
// save, and stops no change of a line.
bool FiguresFit(const PurDocument& doc, int* row = nullptr);

// A change to the document is kept only while its figures fit; otherwise
// the document goes back to `before` and the box says so (false).
bool KeepIfFiguresFit(PurDocument& doc, const PurDocument& before);

// Before a save: a footer text refused, or below zero (its keys take no
// sign), shows the reader's box, any other figure that does not fit the box
// of a worked-out figure; false then, with the line in *row as FiguresFit
// names it.
bool FiguresTaken(const PurDocument& doc, int* row = nullptr);

class PurDocument {
  public:
    PurDocument();

    PurHeader header;
    PurFooter footer;
    PurTotals totals;

    // Lines 1 to LineCount(), as grid rows 1 onward; the last is always the
    // empty entry line, whose serial is the next number.
    int LineCount() const { return lines_.size(); }
    PurLine& line(int row) { return lines_[row - 1]; }
    const PurLine& line(int row) const { return lines_[row - 1]; }
    // The rows that hold lines: 1 to the row before the entry line.
    int FilledRows() const { return lines_.size() - 1; }
    // Adds a new entry line under the last one (the last becomes a line).
    void AddEntryLine();
    // Empties the document for a new one of the same type: one entry line
    // numbered 1, the footer and totals as at a new document.
    void Reset();

    // ---- removed lines ----
    // Saved lines (their SPDetIds) taken off the grid; the save deletes them.
    QList<qint32> arrDelDetIds;
    // The line removed last, with its serial, as Undo puts it back.
    std::optional<PurLine> arrUndoRow;
    // Takes line `row` off (never the entry line): the lines below move up a
    // place while every row keeps its serial, and the line is kept for Undo.
    void RemoveLine(int row);
    // Puts the line removed last back at the row its serial names and numbers
    // the lines after it again; false when there is none. Its saved line is
    // no longer deleted by the save.
    bool UndoRemove();

  private:
    QList<PurLine> lines_;
};

}  // namespace purchase
