#include "purchase/variants/mrp/mrp_design.h"

#include "purchase/variants/mrp/mrp_save.h"

namespace purchase::variants {

namespace {

// A heading segment padded with blanks to its length, which sets the
// column's width.
QString heading(const char* text, int length) {
    return QString::fromLatin1(text).leftJustified(length, QLatin1Char(' '));
}

}  // namespace

const BasicScreenDesign& MrpDesign() {
    static const BasicScreenDesign design = [] {
        BasicScreenDesign d;
        d.formName = QStringLiteral("FrmPurMRP");
        d.docId = 134;
        d.caption = QStringLiteral("Purchase");
        d.AddColumn(heading("Sr.", 3), kSr, ckNone);
        d.AddColumn(heading("Prod.Code", 9), kCode, ckText);
        d.AddColumn(heading("Product Name", 54), kName, ckList);
        d.AddColumn(heading(">Qty", 13), kQty, ckNumber);
        d.AddColumn(heading("Unit", 12), kUnit, ckNone);
        d.AddColumn(heading(">Rate", 18), kRate, ckNumber);
        d.AddColumn(heading(">Amount", 19), kAmount, ckNumber);
        d.AddColumn(heading(">MRP", 19), kMRP, ckNumber);
        for (int docCol : {kUnitId, kPrdId}) d.columns.append({QString(), docCol, ckNone, true});
        // No tax in the lines: the tax type is never checked.
        d.checks = {mcQty, mcUnit, mcMRP, mcPrdId + 1};
        d.readsSettings = false;
        d.newNumberQuestion = QStringLiteral("Do you want to add new purchase voucher?");
        d.enterHomeCol = mcMRP;
        d.validate = ValidateMrpPurDoc;
        d.save = SaveMrpPurDoc;
        d.load = LoadMrpDoc;
        d.saveCaption = QStringLiteral("&Save");
        d.savePrintCaption = QStringLiteral("S&ave&&Print");
        d.printLabelsCaption = QStringLiteral("Print &Labels");
        d.printAfterSave = QStringLiteral("RptBill");
        d.keepsDates = true;
        d.dueDateFollowsDate = false;
        d.shortBillNo = true;
        d.salesTaxCaption = QStringLiteral("S.Tax ");
        d.mrpLines = true;
        d.absentControls = {"CboTax", "DTPFgDate", "cmbPrdTax"};
        return d;
    }();
    return design;
}

}  // namespace purchase::variants
