/*
 * Describes the purchase with MRP screen as one constant value that the basic screen reads. The
 * design joins the column list built here with the check, save and load routines of mrp_save. It
 * is built on the first call and shared by reference afterwards.
 */
#include "purchase/variants/mrp/mrp_design.h"

#include "purchase/variants/mrp/mrp_save.h"

namespace purchase::variants {

namespace {

// The shown columns, each heading padded with blanks to its width in
// characters (">" right-aligns it), then the hidden ids.
QList<BasicColumn> MrpColumns() {
    // The ">" counts in the width: ">Qty" at 13 gets nine blanks. A heading longer than its width
    // is kept whole.
    const auto shown = [](const char* heading, int width, int docCol, ColKind kind) {
        return BasicColumn{QString::fromLatin1(heading).leftJustified(width), docCol, kind};
    };
    // The order must match MrpCol, since the design names columns by position: MRP stands at 7,
    // which is mcMRP.
    return {shown("Sr.", 3, kSr, ckNone),
            shown("Prod.Code", 9, kCode, ckText),
            shown("Product Name", 54, kName, ckList),
            shown(">Qty", 13, kQty, ckNumber),
            shown("Unit", 12, kUnit, ckNone),
            shown(">Rate", 18, kRate, ckNumber),
            shown(">Amount", 19, kAmount, ckNumber),
            shown(">MRP", 19, kMRP, ckNumber),
            {QString(), kUnitId, ckNone, true},
            {QString(), kPrdId, ckNone, true}};
}

}  // namespace

const BasicScreenDesign& MrpDesign() {
    // Designated initializers must follow the order of the struct's members. In the checks,
    // mcPrdId + 1 is 10, one past the last column, so it matches none.
    static const BasicScreenDesign design{
        .formName = QStringLiteral("FrmPurMRP"),
        .docId = 134,
        .caption = QStringLiteral("Purchase"),
        .columns = MrpColumns(),
        // No tax in the lines: the tax type is never checked.
        .checks = {mcQty, mcUnit, mcMRP, mcPrdId + 1},
        .readsSettings = false,
        .newNumberQuestion = QStringLiteral("Do you want to add new purchase voucher?"),
        .saveCaption = QStringLiteral("&Save"),
        .savePrintCaption = QStringLiteral("S&ave&&Print"),
        .printLabelsCaption = QStringLiteral("Print &Labels"),
        .enterHomeCol = mcMRP,
        .validate = ValidateMrpPurDoc,
        .save = SaveMrpPurDoc,
        .load = LoadMrpDoc,
        .absentControls = {"CboTax", "DTPFgDate", "cmbPrdTax"},
        .keepsDates = true,
        .dueDateFollowsDate = false,
        .shortBillNo = true,
        .salesTaxCaption = QStringLiteral("S.Tax "),
        .printAfterSave = QStringLiteral("RptBill"),
        .mrpLines = true,
    };
    return design;
}

}  // namespace purchase::variants
