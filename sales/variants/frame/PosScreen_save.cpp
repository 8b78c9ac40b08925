// The point-of-sale screens' save: the two save buttons, the payment
// dialog, the checks, the customer the bill is for and its account, and
// what the screen shows once the bill is saved. The writing is
// sales::SaveBill's, with the rules of the window's bills.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/party_lookup.h"
#include "sales/variants/frame/PosScreen.h"
#include "sales/variants/pos_save.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

bool paysNothing(qint16 docId) {
    return docId == 196 || docId == 197 || docId == 10 || docId == 82;
}

}  // namespace

QLabel* PosScreen::payableLabel() const {
    return lblRoundNet;
}

counter::PayModeControls PosScreen::payModeControls() {
    return {this,      payableLabel(), txtCash,   txtCard,        txtCardNo,    txtCardName,
            txtCheque, txtChNo,        txtBankId, txtGiftVoucher, txtGiftRef,   txtBalance,
            txtAmtRec, txtTenderAmt,   txtChange, DTPDate,        &lngActIdPub, &bPayOk};
}

void PosScreen::CmdSave_Click() {
    if (!CmdSave->isEnabled()) return;
    if (saveBill(false)) CmdCancel_Click();
}

// A failed save leaves the bill as it was, still new or still being changed.
void PosScreen::CmdSaveNext_Click() {
    if (!blnNew && !blnEdit) return;
    if (!CmdSaveNext->isEnabled()) return;
    if (!saveBill(true)) return;
    ctx().intDocId = intCurDocId();
    CmdCancel_Click();
    blnNew = true;
}

// Save stops silently on a cancelled payment, Save-Next says why.
bool PosScreen::saveBill(bool tellUnpaid) {
    if (!typedPartyTaken()) return false;
    if (!typedFiguresTaken()) return false;
    if (!paymentTaken()) {
        if (tellUnpaid)
            MsgBox(QStringLiteral("You have not entered Mode of Payment!"), platform::vbInformation,
                   QStringLiteral("Validation Message"));
        return false;
    }
    SaveBill();
    return blnSaved;
}

// The payment dialog counts only for the bill it was shown for: a bill with
// nothing to pay saves without it, a Cancel stops the save.
bool PosScreen::paymentTaken() {
    if (paysNothing(intCurDocId()) || NumberIn(payableLabel()) <= 0) return true;
    return takePayment(*this, this, bPayOk);
}

void PosScreen::SaveBill() {
    blnSaved = false;
    if (txtGrid && txtGrid->isVisible()) txtGrid->hide();
    DTPDate->setDate(core::FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, DTPDate->date()));
    if (!billChecked(billOnScreen(0))) return;
    qint32 contact = 0;
    if (!customerForSave(&contact)) return;
    BillToSave bill = billOnScreen(contact);
    if (!customerAccountSet(bill)) return;
    counter::CounterBillWise billWise;
    const SaveOutcome outcome = sales::SaveBill(bill, PosSaveRules(window_, settings_), billWise);
    TxtDocNo->setText(QString::number(outcome.keys.docNo));
    if (!outcome.saved) {
        TellSaveFailure(
            outcome.failure, outcome.keys.spId > 0 ? outcome.keys.spId : lngTrnId,
            window_ == PosWindow::Pos ? SaveTexts::PointOfSale : SaveTexts::CommonWindow);
        return;
    }
    showSaved(outcome);
}

bool PosScreen::billChecked(const BillToSave& bill) {
    const BillCheck check = ValidateBill(
        bill, PosBillChecks(optCredit->isChecked(),
                            static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)))));
    focusRefusal(check, window_ == PosWindow::CommonWindow);
    return check.ok;
}

// The contact of the party box; on the POS screen a name of none goes to
// the customer master, and the bill waits when no customer comes of it. The
// common window saves the contact chosen, or none.
bool PosScreen::customerForSave(qint32* contact) {
    const qint32 chosen = static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    const int item = CmbParty->currentIndex();
    const bool listed = item >= 0 && CmbParty->itemText(item) == CmbParty->currentText();
    const bool commonWindow = window_ == PosWindow::CommonWindow;
    db::Result result;
    *contact =
        FindCustomerContact(commonWindow && listed ? CmbParty->itemData(item).toInt() : chosen,
                            CmbParty->currentText(), &result);
    if (!result) StepFailed(QStringLiteral("(Saving) "), result.error());
    if (*contact > 0 || commonWindow) return true;
    lngCNTId = 0;
    AddCustomer(PosCustomerName(CmbParty->currentText()));
    *contact = intNewCust == 1 ? lngCNTId : 0;
    if (*contact > 0) return true;
    MsgBox(QStringLiteral("The selected party name not found in customer data."),
           platform::vbInformation, QStringLiteral("INformative message"));
    return false;
}

BillToSave PosScreen::billOnScreen(qint32 cntId) const {
    BillToSave b;
    b.docId = intCurDocId();
    b.newBill = blnNew;
    b.edited = blnEdit;
    b.spId = lngTrnId;
    readFooterFigures(b);
    // The common window keeps no rate type; its bills carry "00:00" there.
    b.rateTypeText =
        window_ == PosWindow::Pos ? cmbRateType->currentText().trimmed() : QStringLiteral("00:00");
    b.pay = paymentOnScreen();
    b.customerId = cntId;
    b.sManId = lngSManId_;
    const QDate today = core::Today();
    b.dcDate = b.poDate = b.dispDocDate = b.delivaryDate = today;
    b.partyName = CmbParty->currentText();
    b.returnAmt = returnedGoods();
    for (int row = 1; row <= Fg->Rows() - 2; ++row) b.lines << gridLine(row);
    ownBillToSave(b);
    return b;
}

// The customer's line of the posting needs the customer's account; a bill
// left without that line needs none.
bool PosScreen::customerAccountSet(BillToSave& bill) {
    const bool commonWindow = window_ == PosWindow::CommonWindow;
    const double onParty = commonWindow ? bill.pay.balance : bill.pay.cheque + bill.pay.balance;
    if (onParty <= 0 || !DocumentPosts(bill.docId)) return true;
    CustomerAccount customer;
    customer.cntId = bill.customerId;
    customer.name =
        commonWindow ? CmbParty->currentText().trimmed() : PosCustomerName(CmbParty->currentText());
    customer.code = TxtParty->text();
    customer.capitals = !commonWindow;
    db::Result result;
    bill.actId = SetCustAct(customer, &result);
    if (result) return true;
    StepFailed(QStringLiteral("(Saving) "), result.error());
    return false;
}

void PosScreen::showSaved(const SaveOutcome& outcome) {
    const SavedKeys& k = outcome.keys;
    blnSaved = true;
    lngTrnId = k.spId;
    lngSF1Id = k.sf1Id;
    lngFile1Id = k.file1Id;
    curMdlDefM1Id = k.mdl1Id;
    curMdlDefM2Id = k.mdl2Id;
    ctx().lngCurTrnId = lngTrnId;
    showLastSaved(k, window_ == PosWindow::CommonWindow);
}

}  // namespace sales::variants
