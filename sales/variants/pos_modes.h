#pragma once
// The two point-of-sale screens as plain values: the single-mode POS screen
// (FrmVXPOS) and the common-window billing screen (FrmSalCW). Their modes
// (intDecide) with the document kind each makes, their grid columns as
// columns of the counter's bill lines, the numbering of a new bill and the
// values a new bill starts with. The screens keep their controls; what they
// read and write is here and in sales/.

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/doc_numbering.h"
#include "platform/db.h"
#include "sales/bill_document.h"

namespace sales::variants {

enum class PosWindow { Pos, CommonWindow };

struct PosMode {
    int intDecide = 0;
    qint16 docId = 0;
    bool transferOut = false;  // the transfer-out layout, Export shown
    bool hidesExport = false;  // Export hidden; else as designed (shown)
    bool forcesR = false;      // numbered in the "R" series whatever is typed
};

// The mode of an intDecide on the window; docId 0 for a value the window
// does not know (the DocId stays unset).
PosMode PosModeOf(PosWindow window, int intDecide);

// ---- The grid -----------------------------------------------------------------

// The grid's column count: 25 on the POS screen, 19 on the common window.
int PosColumns(PosWindow window);
// The bill-line column a grid column shows; -1 for a column of none.
int PosLineColumn(PosWindow window, int col);
// The grid column that shows a bill-line column; -1 when none does.
int PosGridColumn(PosWindow window, int lineCol);
// The short-grid column (the return window's) a grid column shows, and the
// grid column that shows a short-grid column; -1 for none.
int PosShortColumn(PosWindow window, int col);
int PosGridColumnOfShort(PosWindow window, int shortCol);
// What a grid column takes when typed into.
ColKind PosColumnKind(PosWindow window, int col);
// The heading row as one format text (19 headings, 13 on the common window).
QString PosFormatString(PosWindow window);
// The hidden columns (width 0).
QList<int> PosHiddenColumns(PosWindow window);
// A grid row's texts (column 0 first) as a bill line.
BillLine PosLineOfRow(PosWindow window, const QStringList& cells);

// ---- A new bill -----------------------------------------------------------------

// The walk-in customer a new bill starts with.
inline constexpr qint32 kWalkInCntId = 9;
inline const QString kWalkInCode = QStringLiteral("WI");
inline const QString kWalkInText = QStringLiteral("Walk In(CUST)");
inline const QString kNewBillCaption = QStringLiteral("New bill");
inline constexpr qint16 kCashBillDocId = 135;

// Where a bill's number is asked for: the new-bill set-up or the prefix box
// left.
enum class NumberFor { NewBill, PrefixLeft };

// The prefix whose series numbers the bill: "R" in mode 6; the empty prefix
// at the common window's new bill; else the prefix as typed, trimmed and in
// capitals when the prefix box is left.
QString SeriesPrefix(PosWindow window, int intDecide, const QString& typed, NumberFor when);

// The next number of the series of the working company and year: its
// highest number plus 1, 1 when it is empty. A failed read gives 0 with the
// error in result.
core::SeriesNumber NextPosNumber(qint16 docId, const QString& prefix);

// The last-bill panel: "No. " and the number, "Rs. " and the five payments
// of the working year's newest cash bill dated up to today; found false
// (the panel keeps its captions) when there is none.
struct LastBillCaptions {
    bool found = false;
    QString number;
    QString amount;
};
LastBillCaptions ReadLastBillCaptions(const QDate& today, platform::db::Result* result);

// ---- Printing and export -----------------------------------------------------

// What differs between the two windows when a bill is printed or exported.
struct PosPrintRules {
    QChar dispatcher;     // the window's letter in the catalogue of text formats
    bool asksOptions;     // Print asks the printing options when the company says so
    bool extraCopies;     // Print sends a text print again for the company's copies
    bool creditTemplate;  // a bill paid by credit or cheque prints "rptSalRetlCr.rpt"
    bool templateCopies;  // a template print is given the number of copies
    bool partyAsShown;    // the party name printed and exported as the list shows it
};
PosPrintRules PosPrintRulesOf(PosWindow window);

// The party's name a print or an export gives: on the POS screen the list
// text trimmed, in capitals, without its last six characters (the "(CUST)"
// or "(ACT )" every item of its list ends in), empty for a shorter text; on
// the common window the text as it stands.
QString PosPartyName(PosWindow window, const QString& partyText);

// ---- The party of the common window --------------------------------------------

// The company's contact whose name, as the list shows it (first, middle and
// last names between single blanks), equals the text, trimmed and in any
// case; 0 when none.
qint32 FindContactByListName(const QString& text, qint16 newId,
                             platform::db::Result* result = nullptr);

}  // namespace sales::variants
