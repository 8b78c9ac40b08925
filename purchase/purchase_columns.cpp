/*
 * Describes the purchase grid by column position: how a cell is edited, what the headings read,
 * which columns a mode hides, and what the tax types and rate methods are called. Everything is
 * keyed to the order of PurCol, so a column moved or added there must also be carried into the
 * heading text and the ranges compared here.
 */
#include "purchase/purchase_columns.h"

namespace purchase {

ColKind KindOfColumn(int col) {
    switch (col) {
        case kCode:
        case kPackDate:
        case kExpDate:
        case kRemark:
            return ckText;
        case kName:
        case kUnit:
        case kTaxType:
        case kSaleMethod:
        case kWsMethod:
            return ckList;
        case kBalStk:
        case kNet:
        case kLanding:
        case kMargin:
            return ckNone;
        default:
            // Columns not named above are numbers, such as kQty (4). The serial, and all positions
            // from kUnitId (34) up, cannot be edited.
            return col >= kUnitId || col <= kSr ? ckNone : ckNumber;
    }
}

QString GridFormatString() {
    // The bars part the headings in PurCol order; the lone blank at the end stands at kUnitId
    // (34).
    return QStringLiteral(
        "Sr.  |Prod.Code              |Product Name                                    "
        "                      |Bal Stk     |>Quantity |>Free Qty|>Label  |>Wastage Qty"
        "|Unit     |>Pur Rate  |>Amount        |>Disc %age  |>Disc Val     |>Cash Disc "
        "%age|>Cash Disc Val|Tax Type |>Tax %age|>Tax Val|>Amount |>MRP      |>Landing "
        "Rate|>Margin|Method  |>%age    |>Value   |>Sales Rate|WS Qty   |Method     |% "
        "age     | Value     |WS Rate     |Pack Date   |Expiry Date|Remarks            "
        "              | ");
}

QString CodeColumnHeading(int codeStyle) {
    return codeStyle >= 5 && codeStyle <= 7 ? QStringLiteral("Bar Code")
                                            : QStringLiteral("Prod.Code");
}

QList<int> IdColumns() {
    return {kUnitId, kPrdId, kDetId, kTaxId, kImport1, kImport2};
}

QList<int> ColumnsHiddenInMode(int intDecide) {
    if (intDecide == 2) {
        QList<int> cols{kFreeQty};
        // Takes in columns 9 to 20 as one run, so a column placed between kRate and kLanding is
        // hidden in mode 2 as well. kMargin and kSaleRate lie outside it.
        for (int col = kRate; col <= kLanding; ++col) cols << col;
        cols << kSaleMethod << kSalePct << kSaleVal;
        return cols;
    }
    if (intDecide == 4 || intDecide == 5) return {kFreeQty, kWasteQty};
    return {};
}

const QList<ListEntry>& TaxTypes() {
    static const QList<ListEntry> types{{"VAT", 1}, {"CST", 2}, {"LST", 3}, {"RST", 4}};
    return types;
}

const QList<ListEntry>& RateMethods() {
    static const QList<ListEntry> methods{{"MU", 1}, {"DOMRP", 2}};
    return methods;
}

QString TaxTypeName(int code) {
    for (const ListEntry& type : TaxTypes())
        if (type.id == code) return QLatin1String(type.text);
    return {};
}

}  // namespace purchase
