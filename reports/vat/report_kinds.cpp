/*
 * Fixed lookups that turn a report kind and the dialog's texts into the values a run filters on.
 */
#include "reports/vat/report_kinds.h"

#include "platform/vb_format.h"

namespace reports::vat {

const QList<int>& DocKindsOf(int optType) {
    // Static, since callers receive a reference that has to outlive the call.
    static const QList<int> none;
    static const QList<int> kinds[] = {
        {2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120,
         122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224},
        {1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225},
        {11, 80, 90, 96, 142},
        {12, 81, 91, 97},
        {5},
        {225},
        {224},
    };
    // Must come before the indexing: kinds count from 1 and the table from 0, so PurchaseReturn
    // (4) reads kinds[3], while 0 or 8 gets the empty list.
    if (optType < SalesAll || optType > SalesManufacturing) return none;
    return kinds[optType - 1];
}

bool IsPurchaseKind(int optType) {
    return optType == PurchaseAll || optType == PurchaseManufacturing;
}

bool FiltersOnDisc2Rate(int optType) {
    return IsPurchaseKind(optType);
}

QString TaxTypeCode(const QString& comboText) {
    if (comboText == QLatin1String("All Tax")) return comboText;
    if (comboText == QLatin1String("VAT")) return QStringLiteral("1");
    if (comboText == QLatin1String("CST")) return QStringLiteral("2");
    if (comboText == QLatin1String("Excise")) return comboText;
    return QString();
}

double TaxPercent(const QString& boxText) {
    // Keeps an empty box (-1) apart from a typed 0, which is a rate.
    if (boxText.isEmpty()) return -1;
    return platform::vb::Val(boxText);
}

}  // namespace reports::vat
