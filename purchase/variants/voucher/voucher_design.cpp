/*
 * Describes the voucher screen as one data object, built on the first call and shared afterwards.
 * Columns are appended in the order of VoucherCol, whose values serve as column indexes in the
 * checks and in enterHomeCol, so the enum and the AddColumn calls must change together. The design
 * also carries the load, validate and save functions, which ties the screen to the voucher's own
 * rules.
 */
#include "purchase/variants/voucher/voucher_design.h"

#include "purchase/variants/voucher_docs.h"
#include "purchase/variants/voucher_save.h"

namespace purchase::variants {

namespace {

// A heading segment padded with blanks to its length, which sets the
// column's width.
QString segment(const char* heading, int length) {
    // Pads but does not cut: "Unit" at length 10 gets six blanks, and "Sr." at length 3 stays as
    // it is. A leading ">" counts towards the length.
    return QString::fromLatin1(heading).leftJustified(length, QLatin1Char(' '));
}

}  // namespace

const BasicScreenDesign& VoucherDesign() {
    static const BasicScreenDesign design = [] {
        BasicScreenDesign d;
        d.formName = QStringLiteral("FrmPur");
        d.docId = 8;
        d.caption = QStringLiteral("Purchase");
        d.AddColumn(segment("Sr.", 3), kSr, ckNone);
        d.AddColumn(segment("Prod.Code", 9), kCode, ckText);
        d.AddColumn(segment("Product Name", 82), kName, ckList);
        d.AddColumn(segment(">Bal Stk", 10), kBalStk, ckNone);
        d.AddColumn(segment(">Qty", 10), kQty, ckNumber);
        d.AddColumn(segment("Unit", 10), kUnit, ckList);
        d.AddColumn(segment(">Rate", 15), kRate, ckNumber);
        d.AddColumn(segment(">Amount", 20), kAmount, ckNumber);
        d.AddColumn(segment(">Disc Rate", 10), kDiscRate, ckNumber);
        d.AddColumn(segment(">Disc value", 12), kDiscVal, ckNumber);
        d.AddColumn(segment(">Tot Amount", 18), kNet, ckNone);
        // The two id columns come last, at indexes 11 and 12, to match vcPrdId and vcUnitId. The
        // last entry of the checks, vcUnitId + 1, is therefore 13, which is no column of this
        // grid.
        for (int docCol : {kPrdId, kUnitId}) d.columns.append({QString(), docCol, ckNone, true});
        // No tax in the lines: the tax type is never checked.
        d.checks = {vcBalStk, vcUnit, vcDiscRate, vcUnitId + 1};
        d.readsSettings = false;
        d.newNumberQuestion = QStringLiteral("Do you want to add new purchase voucher?");
        d.showsDrillDown = true;
        d.addsParty = true;
        d.voucherLines = true;
        d.enterHomeCol = vcTotal;
        d.copiesGrn = true;
        d.guardsEntries = false;
        d.load = LoadVoucherDoc;
        d.printDialog = QStringLiteral("RptsalesBill");
        d.validate = ValidateVoucher;
        d.save = SaveVoucher;
        d.saveCaption = QStringLiteral("&Save");
        d.savePrintCaption = QStringLiteral("S&ave&&Print");
        d.absentControls = {"CboTax",      "lblQty",    "lblQtyCap",
                            "CmdPrintLbl", "DTPFgDate", "cmbPrdTax"};
        return d;
    }();
    return design;
}

}  // namespace purchase::variants
