#pragma once
// A purchase line taken by product name, by product code or by a scanned
// bar code, by its unit or from the product search; the row checks made when
// the cursor leaves a line; the guard on lines whose bar code has been sold;
// and the removal of a line. The window hands over the text of its editors
// and moves its cursor by the answers; every rule works on the document and
// can be driven without a window.
//
// The sources of a line, in the order they are tried: the product's (or the
// code's) last batch in this year's file, under the bar-code styles; the
// last batch of the previous year's file when it is open; the retail-code
// master; the product master with the last purchase rate, the rate
// history's MRP and the party's percentage.

#include <QDate>
#include <QString>
#include <memory>

#include "purchase/line_fill.h"
#include "purchase/line_lookup.h"
#include "purchase/purchase_document.h"
#include "purchase/rate_defaults.h"

namespace purchase {

// What the window knows of the document when a line is entered.
struct LineContext {
    qint16 newId = 0;
    qint16 oldId = 0;
    qint16 docId = 134;  // the document type of the window's mode
    qint16 intDecide = 1;
    QDate docDate;
    qint32 partyId = 0;
    int codeStyle = 0;   // digit 6 of the company option string
    QString lastYearCn;  // the previous year's connection; empty when not open
    // Bar codes only under styles 5 and 6, and earlier lines looked up in
    // this year's documents alone (not last year's, not the retail-code
    // master); style 7 then takes product codes like styles 1 to 4.
    bool yearLinesOnly = false;
    qint32 spId = 0;  // lngTrnId, the key of the scratch extra-field rows
    qint16 tempLanId = 0;
};

// The flags the window's editors share with the rules.
struct LineState {
    qint32 lngCurPrdId = 0;
    qint32 lngBatchDetId = 0;
    bool blnEnterDone = false;  // Enter has done what leaving the editor would
    bool blnBatchFill = false;  // a batch filled the line: the cursor goes to the next row
};

// The answer of the product and unit editors.
enum class EditorResult {
    Cleared,  // empty text: the cell was emptied (a middle line removed)
    Refused,  // the editor keeps its text (and the focus)
    Filled,   // the line took the product or unit
    Added,    // a product was added to the master and the line took it
};

// The answer of the row check.
struct RowCheck {
    bool ok = true;
    int duplicateRow = 0;  // the other line holding the same code, where the cursor goes
};

class PurLineEntry {
  public:
    PurLineEntry(PurDocument& doc, const PurOptions& options);

    LineContext context;
    LineState state;

    // Enter in the product list, then its leave step (also after Enter).
    EditorResult ProductEnter(int row, const QString& text);
    EditorResult ProductLeave(int row, const QString& text);

    // ChkCodeEntry: the code or bar code confirmed in the code column. True
    // accepts the text (the editor writes it as typed); false keeps the
    // editor open.
    bool ChkCodeEntry(int row, const QString& text);

    // The line from a product chosen in the product search.
    void SearchFill(int row, qint32 prdId);

    // Enter in the unit list, and its leave step.
    EditorResult UnitEnter(int row, const QString& text);
    EditorResult UnitLeave(int row, const QString& text);

    // ChkRow: the checks of a line the cursor leaves.
    RowCheck ChkRow(int row);

    // ChkBatchUsed: false, after its message, when the saved line's bar code
    // has been sold.
    bool ChkBatchUsed(qint32 spDetId);

    // Takes a line off (not the entry line): its saved line is deleted at the
    // save, its extra fields go and those below follow their lines, and Undo
    // can put it back. False when it stays (a failure, which was shown).
    bool RemoveRow(int row);

  private:
    bool isLastRow(int row) const { return row >= doc_.LineCount(); }
    bool fillsFromBatches() const {
        return context.codeStyle == 6 || (context.codeStyle == 7 && !context.yearLinesOnly);
    }
    bool holdsBarCodes() const {
        return HoldsBarCodes(context.codeStyle) &&
               !(context.yearLinesOnly && context.codeStyle == 7);
    }
    // The previous year's connection when earlier years are looked up.
    QString lastYear() const { return context.yearLinesOnly ? QString() : context.lastYearCn; }
    qint32 askToAddProduct(const QString& name);
    double stockOf(qint32 prdId);
    RateFigures rateFigures(qint32 prdId, int pctKind);
    void fillProduct(int row, qint32 prdId);
    std::optional<BatchRow> batchValue(const QString& cn, qint32 batchId);
    void fillBatch(int row, qint32 prdId, const std::optional<BatchRow>& batch);
    void dispRates(int row, qint32 prdId);
    void fillFromYearOrMaster(int row, qint32 prdId, const QString& text, bool afterEnter);
    void closeCodeCheck(int row);
    bool GetBatchOld(int row, const QString& code);
    bool codeFromRetailMaster(const QString& code);
    void totals(int row);

    PurDocument& doc_;
    const PurOptions& options_;
    std::unique_ptr<RateHistoryReader> history_;
    qint16 historyNewId_ = -1;
};

}  // namespace purchase
