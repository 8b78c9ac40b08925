#pragma once
// The forty columns of a purchase line, as the purchase window's grid shows
// them and the purchase document keeps them: their positions, headings,
// kinds, and the columns each mode hides.

#include <QList>
#include <QString>

namespace purchase {

enum PurCol : int {
    kSr = 0,
    kCode = 1,
    kName = 2,
    kBalStk = 3,
    kQty = 4,
    kFreeQty = 5,
    kLabel = 6,
    kWasteQty = 7,
    kUnit = 8,
    kRate = 9,
    kAmount = 10,  // gross amount: quantity x purchase rate
    kDiscRate = 11,
    kDiscVal = 12,
    kCashRate = 13,
    kCashVal = 14,
    kTaxType = 15,
    kTaxRate = 16,
    kTaxVal = 17,
    kNet = 18,  // net amount of the line
    kMRP = 19,
    kLanding = 20,
    kMargin = 21,
    kSaleMethod = 22,
    kSalePct = 23,
    kSaleVal = 24,
    kSaleRate = 25,
    kWsQty = 26,
    kWsMethod = 27,
    kWsPct = 28,
    kWsVal = 29,
    kWsRate = 30,
    kPackDate = 31,
    kExpDate = 32,
    kRemark = 33,
    kUnitId = 34,
    kPrdId = 35,
    kDetId = 36,  // SPDetId of a saved line, 0 for a new one
    kTaxId = 37,  // tax-type code 1 to 4
    kImport1 = 38,
    kImport2 = 39,
};
inline constexpr int kColCount = 40;

// How a column is edited: typed text or date, a number, picked from a list,
// or not at all.
enum ColKind : int { ckText = 0, ckNumber = 1, ckList = 2, ckNone = 3 };
ColKind KindOfColumn(int col);

// The headings and widths of the grid in one format text (35 headed
// columns; the grid then gets 40).
QString GridFormatString();
// The heading of the code column: "Bar Code" for code styles 5, 6 and 7.
QString CodeColumnHeading(int codeStyle);

// The columns a mode hides beside the hidden id columns 34 to 39.
QList<int> ColumnsHiddenInMode(int intDecide);
QList<int> IdColumns();

// The tax types of the lines ("VAT" 1, "CST" 2, "LST" 3, "RST" 4) and the
// selling-price methods ("MU" 1, "DOMRP" 2).
struct ListEntry {
    const char* text;
    int id;
};
const QList<ListEntry>& TaxTypes();
const QList<ListEntry>& RateMethods();
// The name of a tax-type code; the empty text for an unknown code.
QString TaxTypeName(int code);

inline const QString kMarkUp = QStringLiteral("MU");
inline const QString kDiscOnMRP = QStringLiteral("DOMRP");

}  // namespace purchase
