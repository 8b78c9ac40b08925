#pragma once
// The material conversion as the conversion window keeps it while it is
// typed: the header, the consumed input with its wastage, the output lines
// of thirty-two cells each (the grid shows them as they stand), the eight
// footer boxes, the totals, the saved lines taken off and the line removed
// last. The rules that follow from a typed value (the line chain, the
// sale-rate method, the landing rate, the input quantity, the wastage spread
// and the totals) are plain functions on it, so that they run without a
// window.
//
// Cells hold text, as the grid does: a rule reads a cell whole (a typed
// figure is refused unless it reads whole) and writes numbers with two
// decimals, so each step works on the rounded results of the steps before
// it.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "core/footer_boxes.h"

namespace stock::conversion {

enum ConvCol : int {
    ccSr = 0,
    ccCode = 1,
    ccName = 2,
    ccQtyInPack = 3,  // content units in one pack
    ccContUnit = 4,   // name of the content unit
    ccPacks = 5,
    ccFree = 6,
    ccPackUnit = 7,
    ccRate = 8,  // purchase rate of one pack
    ccAmount = 9,
    ccDiscRate = 10,
    ccDiscVal = 11,
    ccCashRate = 12,
    ccCashVal = 13,
    ccTaxType = 14,
    ccTaxRate = 15,
    ccTaxVal = 16,
    ccNet = 17,
    ccMRP = 18,
    ccLanding = 19,
    ccMethod = 20,
    ccPct = 21,
    ccValue = 22,
    ccSaleRate = 23,
    ccWsQty = 24,   // the line's share of the wastage quantity
    ccWsRate = 25,  // the line's share of the wastage value
    ccRemark = 26,
    ccUnitId = 27,  // pack unit id
    ccPrdId = 28,
    ccDetId = 29,  // SPDetId of a saved line
    ccTaxId = 30,
    ccContUnitId = 31,
};
inline constexpr int kConvCols = 32;

// The number a cell's text reads as (core::ReadTypedNumber; 0 for none).
double ConvNum(const QString& text);
// A number as the cells hold it: two decimals.
QString ConvAmt(double value);
// A number without fixed decimals, as the packs and input-quantity cells hold it.
QString ConvPlain(double value);

struct ConvLine {
    std::array<QString, kConvCols> cells;

    const QString& cell(int col) const { return cells[col]; }
    double num(int col) const { return ConvNum(cells[col]); }
    void set(int col, const QString& text) { cells[col] = text; }
    void setAmt(int col, double value) { cells[col] = ConvAmt(value); }
    bool hasProduct() const { return num(ccPrdId) > 0; }
};

struct ConvHeader {
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QString remark;
};

// The consumed input product, its units and rate, and the wastage row.
struct ConvInput {
    qint32 prdId = 0;
    QString prdCode;
    qint32 lngInUnitConv = 0;  // content units in one pack of the input; 0 for no input
    QString strInUnit2Name;    // short name of the input's content unit
    double dblInRate = 0;      // rate of one pack of the input
    qint32 packUnitId = 0;     // the pack unit (lblUnit's tag and caption)
    QString packUnitName;
    QString qtyIn = QStringLiteral("0");  // txtQtyIn
    QString wasteQty;                     // txtwquantity
    QString wasteUnit;                    // cmbWUnit's text
    qint32 wasteUnitId = 0;
    QString wasteValue = QStringLiteral("Value");  // lblwvalue: its caption until computed
};

struct ConvTotals {
    QString qty = QStringLiteral("0"), freeQty = QStringLiteral("0"), gross, net;
    double runningGross = 0;
};

class ConvDocument {
  public:
    ConvDocument();

    ConvHeader header;
    ConvInput input;
    core::FooterBoxes boxes;
    ConvTotals totals;

    // Rows 1 to LineCount() as the grid's rows; the last is always the empty
    // entry row.
    int LineCount() const { return lines_.size(); }
    ConvLine& line(int row) { return lines_[row - 1]; }
    const ConvLine& line(int row) const { return lines_[row - 1]; }
    int FilledRows() const { return lines_.size() - 1; }
    bool IsEntryRow(int row) const { return row == LineCount(); }
    // When the last row has a product, a new entry row numbered after it.
    void KeepEntryRow();
    // One entry row numbered 1; input, boxes and totals as at a new document.
    void Reset();
    // Replaces the lines (without entry row) and adds the entry row.
    void SetLines(const QList<ConvLine>& lines);

    // Saved lines taken off (their SPDetIds, 0 for an unsaved one); the save
    // deletes them.
    QList<qint32> lngDelSPDetIds;
    // Every cell of the line removed last.
    std::optional<ConvLine> undoCopy;
    // Takes line `row` off (never the entry row), recording its id for the
    // save: the lines below move up while every row keeps its serial.
    void RemoveLine(int row);
    // Puts the line removed last back at the row its serial names (before
    // the entry row at the latest), numbers the rows after it again and
    // works out the totals; its id no longer counts as taken off. The row it
    // took, 0 when nothing was removed.
    int RestoreRemovedLine();

  private:
    QList<ConvLine> lines_;
};

// ---- Line figures -------------------------------------------------------------

// The amount chain from step `from` (1 amount, 2 discount, 3 cash discount,
// 4 taxable, 5 tax, 6 net); the taxable amount is not shown.
void RunConvChain(ConvLine& line, int from);
// Value and sale rate by the line's method: mark-up on the purchase rate
// ("MU") or discount off the MRP (anything else).
void ApplyMethodRule(ConvLine& line);

// The landing rate of a row: its net per pack received plus the footer's
// charges over every pack of the last totals; 0 without packs; the purchase
// rate when that comes out at exactly 0.
double CalcConvLandRate(const ConvDocument& doc, int row);
void CalcConvLandRates(ConvDocument& doc);
// The line's amounts after its purchase rate changed, and its landing rate.
void CalcConvLine(ConvDocument& doc, int row);

// The input quantity from the lines' contents, then the wastage spread;
// nothing while no input product is chosen.
void CalcConvQtyIn(ConvDocument& doc);
// The wastage and the input's cost spread over the lines by their content.
void SpreadConvWastage(ConvDocument& doc);
// Quantities, gross, the eight boxes and the net.
void CalcConvTotals(ConvDocument& doc);

// A box the rules show; an empty text for none.
struct ConvNotice {
    QString text;
    QString title;
    bool warning = false;  // warning icon, else information
    bool isEmpty() const { return text.isEmpty(); }
};

// The entry rule of a column for the typed text: a figure is read whole, of
// 0 or more, or refused with the reader's box, and the rule works on it as
// its cell shows it; on acceptance the line and totals follow and the cell
// takes the text in its written form; on refusal, and when a figure worked
// out passes core::kLargestFigure (its box), nothing changes (a message when
// the rule gives one).
struct CellVerdict {
    bool accepted = true;
    ConvNotice notice;
};
CellVerdict ApplyConvCell(ConvDocument& doc, int row, int col, const QString& typed);

// Whether a key typed on a cell may open its editor: the product first,
// packs or free quantity before the columns after them, an amount before
// the columns after it (not MRP, sale rate, WS columns).
ConvNotice ConvKeyGate(const ConvDocument& doc, int row, int col);
// Whether the row may be left: a line needs packs or free quantity.
ConvNotice ChkConvLine(const ConvDocument& doc, int row);
// The wastage value once the wastage unit is left; a notice when the unit
// is empty while a quantity is given.
ConvNotice CalcWastageValue(ConvDocument& doc);

// The kind of a column for its editor: 0 text, 1 number, 2 list, 3 none.
int ConvColumnKind(int col);

}  // namespace stock::conversion
