/*
 * Holds what sets this screen apart as tables and rule sets. The column table is the base: the
 * heading format, the column lookup and the hidden columns are all derived from it, so its order
 * must match PelorCol. The mode picks the layout and its document type, and the document type
 * picks the save rules. Those start as copies of the live window's rules with a few switches
 * changed.
 */
#include "purchase/variants/pelor/pelor_design.h"

#include "purchase/doc_store.h"
#include "purchase/purchase_modes.h"

namespace purchase::pelor {

// A row's position is its grid column, so a row added or moved means changing PelorCol and
// kPelorCols as well.
const std::array<PelorColumn, kPelorCols>& PelorColumns() {
    static const std::array<PelorColumn, kPelorCols> columns{{
        {QStringLiteral("Sr.  "), kSr, ckNone, false},
        {QStringLiteral("Prod.Code              "), kCode, ckText, false},
        {QStringLiteral("Product Name") + QString(58, QLatin1Char(' ')), kName, ckList, false},
        {QStringLiteral(">Quantity "), kQty, ckNumber, false},
        {QStringLiteral(">Free Qty"), kFreeQty, ckNumber, true},
        {QStringLiteral(">Wastage Qty"), kWasteQty, ckNumber, false},
        {QStringLiteral("Unit     "), kUnit, ckList, false},
        {QStringLiteral(">Pur Rate  "), kRate, ckNumber, true},
        {QStringLiteral(">Amount        "), kAmount, ckNumber, true},
        {QStringLiteral(">Disc %age  "), kDiscRate, ckNumber, true},
        {QStringLiteral(">Disc Val     "), kDiscVal, ckNumber, true},
        {QStringLiteral(">Cash Disc %age"), kCashRate, ckNumber, true},
        {QStringLiteral(">Cash Disc Val"), kCashVal, ckNumber, true},
        {QStringLiteral("Tax Type "), kTaxType, ckList, true},
        {QStringLiteral(">Tax %age"), kTaxRate, ckNumber, true},
        {QStringLiteral(">Tax Val"), kTaxVal, ckNumber, true},
        {QStringLiteral(">Amount "), kNet, ckNone, true},
        {QStringLiteral(">MRP      "), kMRP, ckNumber, true},
        {QStringLiteral(">Landing Rate"), kLanding, ckNone, true},
        {QStringLiteral(">Margin"), kMargin, ckNone, false},
        {QStringLiteral("Method  "), kSaleMethod, ckList, true},
        {QStringLiteral(">%age    "), kSalePct, ckNumber, true},
        {QStringLiteral(">Value   "), kSaleVal, ckNumber, true},
        {QStringLiteral(">Sales Rate"), kSaleRate, ckNumber, false},
        {QStringLiteral("WS Qty   "), kWsQty, ckNumber, false},
        {QStringLiteral("Method     "), kWsMethod, ckList, false},
        {QStringLiteral("% age     "), kWsPct, ckNumber, false},
        {QStringLiteral(" Value     "), kWsVal, ckNumber, false},
        {QStringLiteral("WS Rate     "), kWsRate, ckNumber, false},
        {QStringLiteral("Pack Date   "), kPackDate, ckText, false},
        {QStringLiteral("Expiry Date"), kExpDate, ckText, false},
        {QStringLiteral("Remarks") + QString(26, QLatin1Char(' ')), kRemark, ckText, false},
        {QStringLiteral(" "), kUnitId, ckNone, false},
        {QString(), kPrdId, ckNone, false},
        {QString(), kDetId, ckNone, false},
        {QString(), kTaxId, ckNone, false},
    }};
    return columns;
}

// Gives 33 segments. The last three columns have empty headings and get no segment.
QString PelorFormatString() {
    QStringList headings;
    for (int col = pcSr; col <= pcUnitId; ++col) headings << PelorColumns()[col].heading;
    return headings.join(QLatin1Char('|'));
}

QString PelorCodeHeading(int codeStyle) {
    return codeStyle == 5 || codeStyle == 6 ? QStringLiteral("Bar Code")
                                            : QStringLiteral("Prod.Code");
}

// Searches the table from the left: kNet gives 16. Callers must test for -1 before using the
// result as an index.
int PelorColOf(int docCol) {
    for (int col = 0; col < kPelorCols; ++col)
        if (PelorColumns()[col].docCol == docCol) return col;
    return -1;
}

// Mode 2 hides columns 4, 7 to 18 and 20 to 22 besides the ids 32 to 35, twenty in all; other
// modes hide the four ids only.
QList<int> PelorHiddenColumns(int intDecide) {
    QList<int> hidden;
    for (int col = 0; col < kPelorCols; ++col)
        if (col >= pcUnitId || (intDecide == 2 && PelorColumns()[col].hiddenInConversion))
            hidden << col;
    return hidden;
}

const QList<ListEntry>& PelorTaxTypes() {
    static const QList<ListEntry> types{{"VATE", 1}, {"CST", 2}, {"LST", 3}, {"RST", 4}};
    return types;
}

// DocIdOfMode is asked for known modes only. Mode 2 gets neither footer lists nor the short
// window, mode 3 the short window alone, and an unknown mode such as 9 gets type 0 with a
// purchase's footer lists.
PelorModeLayout PelorLayoutOf(int intDecide) {
    const bool known = intDecide >= 1 && intDecide <= 3;
    return {known ? DocIdOfMode(intDecide) : qint16{0}, intDecide != 2 && intDecide != 3,
            intDecide == 3};
}

namespace {

// This screen's code rule and its grid without a label column.
PurSaveRules pelorCoded(qint16 docId) {
    // A copy, so the switches set here and by the callers leave the live window's rules untouched.
    PurSaveRules r = SaveRulesOf(docId);
    r.style7Uncoded = true;
    r.registerLocation = false;
    r.labelsFromQty = true;
    return r;
}

}  // namespace

const PurSaveRules& PelorPurchaseRules() {
    // The lambda runs once, on the first call; later calls return the same object.
    static const PurSaveRules rules = [] {
        PurSaveRules r = pelorCoded(134);
        r.cashChoice = false;
        r.cntFromList = false;
        r.purchaseCode = false;
        r.copiesExtraFields = false;
        r.clearsExtraFields = false;
        r.mrpRequired = true;
        // Six digits, four on a line without a code typed or taken.
        r.serialWidth = 6;
        r.uncodedSerialWidth = 4;
        r.zeroChargeCode = true;
        return r;
    }();
    return rules;
}

const PurSaveRules& PelorConversionRules() {
    // Needs no switch beyond the shared ones.
    static const PurSaveRules rules = pelorCoded(kConversionOutDocId);
    return rules;
}

const PurSaveRules& PelorBarPrnRules() {
    static const PurSaveRules rules = [] {
        PurSaveRules r = pelorCoded(203);
        r.typedCodeUnique = false;
        // Both widths are 6, so a line without a code gets as wide a serial as a coded one, unlike
        // the purchase's 6 and 4.
        r.serialWidth = r.uncodedSerialWidth = 6;
        return r;
    }();
    return rules;
}

const PurSaveRules& PelorRulesOf(qint16 docId) {
    switch (docId) {
        case 134:
            return PelorPurchaseRules();
        case kConversionOutDocId:
            return PelorConversionRules();
        case 203:
            return PelorBarPrnRules();
        default:
            // Document type 0 of an unknown mode ends here too. The function returns a reference,
            // so a case added above must return rules that outlive the call, as the static ones
            // do.
            return SaveRulesOf(docId);
    }
}

}  // namespace purchase::pelor
