#pragma once
// The second purchase screen as data: the 36 columns of its line grid (each
// the purchase document's column it shows, with its heading and kind) and
// what each of its three modes shows. The screen itself is the live
// purchase window with these differences laid over it.

#include <QList>
#include <QString>
#include <array>

#include "purchase/purchase_columns.h"
#include "purchase/purchase_modes.h"

namespace purchase::pelor {

// A column of the grid: its heading segment (">" right-aligns, the blanks
// give the width), the document column it shows, how it is edited and
// whether a conversion hides it.
struct PelorColumn {
    QString heading;
    int docCol = 0;
    ColKind kind = ckNone;
    bool hiddenInConversion = false;
};

inline constexpr int kPelorCols = 36;
// Grid columns by the names the screen's rules use.
enum PelorCol : int {
    pcSr = 0,
    pcCode = 1,
    pcName = 2,
    pcQty = 3,
    pcFreeQty = 4,
    pcWasteQty = 5,
    pcUnit = 6,
    pcRate = 7,
    pcNet = 16,
    pcMRP = 17,
    pcLanding = 18,
    pcMargin = 19,
    pcSaleMethod = 20,
    pcSaleRate = 23,
    pcWsMethod = 25,
    pcPackDate = 29,
    pcExpDate = 30,
    pcRemark = 31,
    pcUnitId = 32,
    pcPrdId = 33,
    pcDetId = 34,
    pcTaxId = 35,
};

const std::array<PelorColumn, kPelorCols>& PelorColumns();
// The heading format of the grid: the segments of columns 0 to 32 joined.
QString PelorFormatString();
// The heading of the code column: "Bar Code" under code styles 5 and 6.
QString PelorCodeHeading(int codeStyle);
// The grid column showing a document column; -1 when the grid has none
// (balance stock, label and the import columns).
int PelorColOf(int docCol);
// The grid columns of width 0 in a mode: the four id columns always, and in
// a conversion the purchase values, free quantity and the sale-rate method.
QList<int> PelorHiddenColumns(int intDecide);

// The tax types as this screen names them: "VATE" 1, "CST" 2, "LST" 3,
// "RST" 4.
const QList<ListEntry>& PelorTaxTypes();

// What a mode shows beside the live purchase window's layout of it.
struct PelorModeLayout {
    qint16 docType = 0;        // 134, 200, 203; 0 for another mode
    bool footerLists = false;  // "Add Other" and "Less Other" with their accounts
    bool shortWindow = false;  // the grid under the date, the window shorter
};
PelorModeLayout PelorLayoutOf(int intDecide);

// The save of a purchase here: the live purchase's on the party alone (no
// cash choice, no counter party, no purchase code, no location on the code
// register), without extra fields (and, by its routine, without a bill-wise
// step); style 7 makes no code, a line with a quantity needs its MRP, and
// with no label column a line's quantity is its label count.
const PurSaveRules& PelorPurchaseRules();
// Its conversion: the live window's, its lines coded by this screen's rule
// (style 7 makes no code) and its code register without a location; a line's
// quantity is its label count.
const PurSaveRules& PelorConversionRules();
// Its bar-code printing: the live window's, coded by this screen's rule, a
// typed code kept as typed even while another document holds it, the code
// register without a location, and a line's quantity its label count.
const PurSaveRules& PelorBarPrnRules();
// The rules of the screen's document type (the live window's for another).
const PurSaveRules& PelorRulesOf(qint16 docId);

}  // namespace purchase::pelor
