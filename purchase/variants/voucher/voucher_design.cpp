#include "purchase/variants/voucher/voucher_design.h"

#include "purchase/variants/voucher_save.h"

namespace purchase::variants {

namespace {

// A heading segment padded with blanks to its length, which sets the
// column's width.
QString segment(const char* heading, int length) {
    return QString::fromLatin1(heading).leftJustified(length, QLatin1Char(' '));
}

}  // namespace

const BasicScreenDesign& VoucherDesign() {
    static const BasicScreenDesign design = [] {
        BasicScreenDesign d;
        d.formName = QStringLiteral("FrmPur");
        d.docId = 8;
        d.caption = QStringLiteral("Purchase");
        auto add = [&d](const char* heading, int length, int docCol, ColKind kind) {
            d.columns.append({segment(heading, length), docCol, kind, false});
        };
        add("Sr.", 3, kSr, ckNone);
        add("Prod.Code", 9, kCode, ckText);
        add("Product Name", 82, kName, ckList);
        add(">Bal Stk", 10, kBalStk, ckNone);
        add(">Qty", 10, kQty, ckNumber);
        add("Unit", 10, kUnit, ckList);
        add(">Rate", 15, kRate, ckNumber);
        add(">Amount", 20, kAmount, ckNumber);
        add(">Disc Rate", 10, kDiscRate, ckNumber);
        add(">Disc value", 12, kDiscVal, ckNumber);
        add(">Tot Amount", 18, kNet, ckNone);
        for (int docCol : {kPrdId, kUnitId}) d.columns.append({QString(), docCol, ckNone, true});
        // No tax in the lines: the tax type is never checked.
        d.checks = {vcBalStk, vcUnit, vcDiscRate, vcUnitId + 1};
        d.readsSettings = false;
        d.newNumberQuestion = QStringLiteral("Do you want to add new purchase voucher?");
        d.showsDrillDown = true;
        d.addsParty = true;
        d.voucherLines = true;
        d.enterHomeCol = vcTotal;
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
