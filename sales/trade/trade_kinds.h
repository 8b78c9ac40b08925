#pragma once
// The four trade sales documents (invoice, return, delivery challan and
// quotation) share one screen design. What differs between them stands
// here, once: the document type, the window, the grid's columns, the
// questions and messages, and the rules of their lines and totals.

#include <QString>
#include <array>

namespace sales::trade {

enum class TradeKind { Invoice, Return, Challan, Quotation };

// The figures of a line; each kind keeps them in its own grid columns.
enum Fig : int {
    fCode,
    fName,
    fStock,
    fQty,
    fUnit,
    fRate,
    fAmount,
    fDiscRate,
    fDiscVal,
    fTaxName,
    fTaxRate,
    fTaxVal,
    fTotal,
    fPrdId,
    fUnitId,
    fTaxTypeId,
    fMrp,  // the MRP of the line (the retail bills)
    kFigCount
};

// What a grid column takes: free text, a number, a list editor, nothing.
enum ColKind : int { ckText = 0, ckNumber = 1, ckList = 2, ckClosed = 3 };

// How the footer is made: the eight charges with the net, the discount with
// the net, the net alone.
enum class FooterKind { Charges, DiscountOnly, NetOnly };

// The answer the close question preselects; none closes at once.
enum class CloseAsk { None, NoDefault, YesDefault };

struct TradeColumn {
    const char* caption;
    int width;  // characters the caption is padded to; 0 hides the column
    bool right;
    ColKind kind;
    Fig fig;
};

inline constexpr Fig kSerial = kFigCount;  // the fixed serial column holds no figure

// The grid column of each figure in a column table, -1 for a figure it lacks.
template <int N>
constexpr std::array<int, kFigCount> FigureColumns(const TradeColumn (&cols)[N]) {
    std::array<int, kFigCount> at{};
    for (int& c : at) c = -1;
    for (int c = 0; c < N; ++c)
        if (cols[c].fig != kSerial) at[cols[c].fig] = c;
    return at;
}

template <int N>
constexpr int ColumnCount(const TradeColumn (&)[N]) {
    return N;
}

struct TradeProfile {
    TradeKind kind;
    qint16 docId;
    const char* screen;        // the window's name
    const char* caption;       // the window's caption
    std::array<int, 4> twips;  // height, width, top, left

    bool applyEntFrmDef;       // the company's entry-field settings shown or hidden at load
    bool datesOnNew;           // the date pickers take their defaults for a new document
    bool prefixDropsQuote;     // an apostrophe typed in the prefix box is dropped
    bool readsDrillDown;       // the load shows the document a drill-down asks for
    bool focusEditAfterDrill;  // and puts the focus on Edit
    CloseAsk closeAsk;
    const char* newQuestion;  // asked for a free number; empty: start at once
    const char* seriesWord;   // "Bill" or "DC" in the walk's messages
    const char* searchTitle;  // title of "No records"

    const TradeColumn* columns;
    int cols;
    std::array<int, kFigCount> col;  // the grid column of each figure, -1 when none

    Fig rowCheckFig;  // the figure that must be above 0 on a row with a product
    const char* rowCheckMessage;
    int qtyGuardFrom;      // first column the quantity guard covers; 0 none
    bool qtyGuardExclaim;  // the guard's box: exclamation, "Validation Message"
    int amountGuardFrom;   // first column the amount guard covers; 0 none
    bool signedOpening;    // "+" "," "-" may open a number editor
    bool taxInTotal;       // the line total adds the line tax
    const char* codeQty;   // the quantity a product brings
    FooterKind footer;
    bool rounds;                  // the net is rounded
    bool enterLeavesOnEmptyName;  // Enter on an empty name leaves the grid
    int enterWrapCol;             // Enter here goes to the code of the next row (return: same row)
    bool wrapToSameRow;
};

const TradeProfile& ProfileOf(TradeKind kind);

// The grid's format text: each caption padded to its width, right-aligned
// columns marked with ">".
QString GridFormat(const TradeProfile& profile);

}  // namespace sales::trade
