/*
 * Puts a chosen tax type on a sales return line and tells whether a tax figure may be typed before
 * that choice is made.
 */
#include "sales/variants/retail/retail_tax.h"

#include "core/tax_position.h"
#include "platform/msgbox.h"

namespace sales::retail {

using namespace sales::trade;

void SetLineTaxType(TradeDocument& doc, int row, const QString& name, qint32 id) {
    doc.setCell(row, fTaxName, name);
    doc.setCell(row, fTaxTypeId, QString::number(id));
    doc.appendRowIfLastHasProduct();
}

// Other columns pass freely; a blank or zero type id on a line counts as no type chosen.
bool LineTaxTypeMissing(const TradeDocument& doc, int taxPos, int row, int col) {
    const TradeProfile& p = doc.profile();
    if (taxPos != core::kTaxOnLines) return false;
    if (col != p.col[fTaxRate] && col != p.col[fTaxVal]) return false;
    return doc.num(row, fTaxTypeId) <= 0;
}

void TellSelectTaxType() {
    platform::MsgBox(QStringLiteral("Please select the tax type."), platform::vbInformation,
                     QStringLiteral("Validation message"));
}

}  // namespace sales::retail
