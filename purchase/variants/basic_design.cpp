/*
 * Builds the retail purchase screen's design once, on the first call, and hands out the same
 * object afterwards. It also gives a design its lookup from document column to grid column and its
 * heading text. A grid column is an index into the columns list, so the order in which columns are
 * added must match RetailCol.
 */
#include "purchase/variants/basic_design.h"

#include <QStringList>

#include "purchase/variants/retail_save.h"

namespace purchase::variants {

// Hidden columns are found too, so the result may be a column without a heading.
int BasicScreenDesign::GridColOf(int docCol) const {
    for (int col = 0; col < columns.size(); ++col)
        if (columns[col].docCol == docCol) return col;
    return -1;
}

// Hidden columns add no segment, so segments and grid indexes agree only while the hidden columns
// stand last.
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
        d.AddColumn(QStringLiteral("Sr.  "), kSr, ckNone);
        d.AddColumn(QStringLiteral("Code                   "), kCode, ckText);
        d.AddColumn(QStringLiteral("Product Name                                          "), kName,
                    ckList);
        d.AddColumn(QStringLiteral(">Qty         "), kQty, ckNumber);
        d.AddColumn(QStringLiteral(">Free Qty    "), kFreeQty, ckNumber);
        d.AddColumn(QStringLiteral("Unit        "), kUnit, ckNone);
        d.AddColumn(QStringLiteral(">Rate         "), kRate, ckNumber);
        d.AddColumn(QStringLiteral(">Amount        "), kAmount, ckNumber);
        d.AddColumn(QStringLiteral("Tax      "), kTaxType, ckList);
        d.AddColumn(QStringLiteral(">Tax Rate   "), kTaxRate, ckNumber);
        d.AddColumn(QStringLiteral(">Tax Val     "), kTaxVal, ckNumber);
        d.AddColumn(QStringLiteral(">Tot Amount   "), kNet, ckNone);
        d.AddColumn(QStringLiteral(">MRP         "), kMRP, ckNumber);
        d.AddColumn(QStringLiteral(">Sale  Rate   "), kSaleRate, ckNumber);
        d.AddColumn(QStringLiteral("Exp Date     "), kExpDate, ckNumber);
        // These follow the 15 shown columns and take indexes 15 to 18, rcUnitId to rcTaxId.
        for (int docCol : {kUnitId, kPrdId, kDetId, kTaxId})
            d.columns.append({QString(), docCol, ckNone, true});
        d.lineTaxColumns = {rcTaxType, rcTaxRate, rcTaxVal};
        d.style5Headings = {{rcCode, QStringLiteral("Retl.Code")},
                            {rcSaleRate, QStringLiteral("Sale Rate")}};
        // Columns from 3 need a product, from 4 a quantity and from 8 an amount. The tax type is
        // asked for only above 8, so column 8 itself can open to choose one.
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
