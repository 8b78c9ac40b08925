#include "purchase/variants/basic_design.h"

#include <QStringList>

#include "purchase/variants/retail_save.h"

namespace purchase::variants {

int BasicScreenDesign::GridColOf(int docCol) const {
    for (int col = 0; col < columns.size(); ++col)
        if (columns[col].docCol == docCol) return col;
    return -1;
}

QString BasicScreenDesign::FormatString() const {
    QStringList segments;
    for (const BasicColumn& column : columns)
        if (!column.hidden) segments << column.heading;
    return segments.join(QLatin1Char('|'));
}

const BasicScreenDesign& RetailDesign() {
    static const BasicScreenDesign design = [] {
        BasicScreenDesign d;
        d.formName = QStringLiteral("FrmPurRetlTP");
        d.docId = 134;
        d.caption = QStringLiteral("Purchase");
        auto add = [&d](const char* heading, int docCol, ColKind kind) {
            d.columns.append({QLatin1String(heading), docCol, kind, false});
        };
        add("Sr.  ", kSr, ckNone);
        add("Code                   ", kCode, ckText);
        add("Product Name                                          ", kName, ckList);
        add(">Qty         ", kQty, ckNumber);
        add(">Free Qty    ", kFreeQty, ckNumber);
        add("Unit        ", kUnit, ckNone);
        add(">Rate         ", kRate, ckNumber);
        add(">Amount        ", kAmount, ckNumber);
        add("Tax      ", kTaxType, ckList);
        add(">Tax Rate   ", kTaxRate, ckNumber);
        add(">Tax Val     ", kTaxVal, ckNumber);
        add(">Tot Amount   ", kNet, ckNone);
        add(">MRP         ", kMRP, ckNumber);
        add(">Sale  Rate   ", kSaleRate, ckNumber);
        add("Exp Date     ", kExpDate, ckNumber);
        for (int docCol : {kUnitId, kPrdId, kDetId, kTaxId})
            d.columns.append({QString(), docCol, ckNone, true});
        d.lineTaxColumns = {rcTaxType, rcTaxRate, rcTaxVal};
        d.style5Headings = {{rcCode, QStringLiteral("Retl.Code")},
                            {rcSaleRate, QStringLiteral("Sale Rate")}};
        d.checks = {rcQty, rcFreeQty, rcTaxType, rcTaxType};
        d.dateCol = rcExpDate;
        d.validate = ValidateRetailPurDoc;
        d.save = SaveRetailPurDoc;
        d.labelsOnSave = true;
        return d;
    }();
    return design;
}

}  // namespace purchase::variants
