#include "purchase/variants/mrp/mrp_design.h"

#include "purchase/variants/mrp/mrp_save.h"

namespace purchase::variants {

namespace {

// A shown column: its heading, padded with blanks to its width in
// characters (">" right-aligns it), the document column and its editing.
struct MrpHeading {
    const char* text;
    int width;
    int docCol;
    ColKind kind;
};
constexpr MrpHeading kHeadings[] = {
    {"Sr.", 3, kSr, ckNone},
    {"Prod.Code", 9, kCode, ckText},
    {"Product Name", 54, kName, ckList},
    {">Qty", 13, kQty, ckNumber},
    {"Unit", 12, kUnit, ckNone},
    {">Rate", 18, kRate, ckNumber},
    {">Amount", 19, kAmount, ckNumber},
    {">MRP", 19, kMRP, ckNumber},
};

QList<BasicColumn> MrpColumns() {
    QList<BasicColumn> columns;
    for (const MrpHeading& h : kHeadings)
        columns.append({QString::fromLatin1(h.text).leftJustified(h.width), h.docCol, h.kind});
    for (int idCol : {kUnitId, kPrdId}) columns.append({QString(), idCol, ckNone, true});
    return columns;
}

}  // namespace

const BasicScreenDesign& MrpDesign() {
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
        .absentControls = {"CboTax", "DTPFgDate", "cmbPrdTax"},
        .keepsDates = true,
        .dueDateFollowsDate = false,
        .shortBillNo = true,
        .salesTaxCaption = QStringLiteral("S.Tax "),
        .printAfterSave = QStringLiteral("RptBill"),
        .mrpLines = true,
        .load = LoadMrpDoc,
    };
    return design;
}

}  // namespace purchase::variants
