// The MRP billing screen's save: the two save buttons of the payment panel
// and F12 on the open panel gather the bill and the panel's figures, the
// plain module saves it (mrp_save), and a saved bill clears the screen for
// the next one.

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_print.h"
#include "sales/variants/mrp/mrp_save.h"

namespace sales::mrp {

using core::ctx;

namespace {

// A figure the screen wrote into a label.
double shown(const QLabel* label) {
    return core::NumVal(label->text());
}

}  // namespace

void FrmSalMRPPay::connectSave() {
    connect(CmdSave, &QPushButton::clicked, this, &FrmSalMRPPay::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmSalMRPPay::CmdsavePrint_Click);
}

void FrmSalMRPPay::CmdSave_Click() {
    blnSavePrint = false;
    SaveBill();
}

void FrmSalMRPPay::CmdsavePrint_Click() {
    blnSavePrint = true;
    ctx().intDocId = kMrpDocId;
    SaveBill();
    if (blnSaved) ctx().intDocId = kMrpDocId;
}

MrpBill FrmSalMRPPay::billOnScreen() {
    CalcTotals();
    MrpBill bill = bill_;
    bill.spId = blnNewBill ? 0 : lngTrnId;
    if (blnNewBill) bill.termsTail.clear();
    bill.header.prefix = TxtDocPrefix->text();
    bill.header.docNo = static_cast<qint64>(core::NumVal(TxtDocNo->text()));
    bill.header.date = DTPDate->date();
    bill.header.cntId = customerId();
    MrpFooter& f = bill.footer;
    f.discRate = footer_.num(core::fbDiscRate);
    f.discVal = footer_.num(core::fbDiscVal);
    f.sTaxRate = footer_.num(core::fbSTaxRate);
    f.sTaxVal = footer_.num(core::fbSTaxVal);
    f.aoRate = footer_.num(core::fbAORate);
    f.aoVal = footer_.num(core::fbAOVal);
    f.loRate = footer_.num(core::fbLORate);
    f.loVal = footer_.num(core::fbLOVal);
    f.aoRemark = TxtAORmk->text();
    bill.payment = paymentOnPanel();
    bill.payment.bankActId = platform::Tag(CboBank).toInt();
    return bill;
}

MrpSaveFigures FrmSalMRPPay::figuresOnScreen() const {
    MrpSaveFigures f;
    f.gross = shown(LblGross);
    f.net = shown(LblNet);
    f.roundNet = shown(lblRoundNet);
    f.carryMode = settings_.carryMode;
    f.netPayable = shown(LblNetPayable);
    f.balance = shown(lblBalance);
    f.change = shown(lblAmtRet);
    // Typed or pasted, read whole as the panel's other amounts are.
    f.returned = core::ReadTypedNumber(TxtAmtRet->text()).value;
    return f;
}

void FrmSalMRPPay::focusRefusal(const MrpRefusal& refusal) {
    if (refusal.hidesPanel) FrPay->hide();
    switch (refusal.focus) {
        case MrpFocus::Party:
            TxtParty->setFocus();
            break;
        case MrpFocus::DocNo:
            TxtDocNo->setFocus();
            break;
        case MrpFocus::Grid:
            if (refusal.line >= 0) Fg->setRow(refusal.line + 1);
            Fg->setFocus();
            break;
        case MrpFocus::ChequeNo:
            txtChqNo->setFocus();
            break;
        case MrpFocus::Card:
            TxtCardPay->setFocus();
            break;
        case MrpFocus::Tender:
            TxtTender->setFocus();
            break;
        case MrpFocus::AmtRet:
            TxtAmtRet->setFocus();
            break;
        case MrpFocus::None:
            break;
    }
}

// A bill that is saved, also one whose points or category then failed,
// clears the screen and a new bill begins; any other outcome keeps
// everything typed.
void FrmSalMRPPay::SaveBill() {
    if (txtGrid->isVisible()) txtGrid->hide();
    blnSaved = false;
    if (!typedFiguresTaken() || !paymentFiguresTaken()) return;
    leaving_ = true;
    const MrpSaveOutcome out = SaveMrpBill(billOnScreen(), figuresOnScreen());
    leaving_ = false;
    TellMrpSave(out);
    if (out.refusal.refused()) focusRefusal(out.refusal);
    if (!out.saved) return;
    blnSaved = true;
    lngTrnId = out.keys.spId;
    ctx().lngCurTrnId = lngTrnId;
    ctx().strAmtTxt = lblAmtTxt->text();
    ctx().lngAmtTxtTrnId = lngTrnId;
    if (blnSavePrint) PrintByFormat();
    leaving_ = true;
    FrPay->hide();
    LockForm(true);
    ClearForm();
    SetButtons();
    leaving_ = false;
    TxtDocPrefix->setFocus();
    CmdNew_Click();
}

}  // namespace sales::mrp
