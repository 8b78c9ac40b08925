// The counter window's save: the two save buttons, the payment dialog of a
// cash bill, the check and the save of the bill on the screen, and what the
// screen shows once it is saved. The writing itself is sales::SaveBill's.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/doc_types.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/shown_document.h"
#include "core/ui/due_days_box.h"
#include "login/activity_log.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/bill_posting.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/rfs_posting.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

constexpr qint16 kCashBill = 135;

}  // namespace

void FrmSalCounterTP::connectSave() {
    connect(CmdSave, &QPushButton::clicked, this, &FrmSalCounterTP::CmdSave_Click);
    connect(CmdSaveNext, &QPushButton::clicked, this, &FrmSalCounterTP::CmdSaveNext_Click);
}

PayModeControls FrmSalCounterTP::payModeControls() {
    return {this,        labDiff,      txtCash,   txtCard,          txtCardNo,
            txtCardName, txtCheque,    txtChNo,   txtBankId,        txtGiftVoucher,
            txtGiftRef,  txtBalance,   txtAmtRec, txtTenderAmt,     txtChange,
            DTPDate,     &lngActIdPub, &bPayOk,   party_.account(), true};
}

void FrmSalCounterTP::CmdSave_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if (!CmdSave->isEnabled()) return;
    if (!saveBill()) return;
    startNextBill();
    ClearReturnLabels();
}

// A failed save leaves the bill as it is, still new or still being changed,
// so that saving it again neither adds an edited bill twice nor loses it.
void FrmSalCounterTP::CmdSaveNext_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if (!blnNew && !blnEdit) return;
    if (!CmdSaveNext->isEnabled()) return;
    if (!saveBill()) return;
    ctx().intDocId = intCurDocId_;
    startNextBill();
    ClearReturnLabels();
    blnNew = true;
}

// A saved bill on the screen (shown by search, number, arrows or drill-down,
// or left there by a print that was cancelled) is saved only under Edit.
bool FrmSalCounterTP::shownNotEdited() const {
    return lngTrnId > 0 && !blnEdit;
}

bool FrmSalCounterTP::saveBill() {
    if (!typedPartyTaken()) return false;
    if (!typedFiguresTaken()) return false;
    if (!core::TakeDueDaysBox(txtDueDays, DTPDate->date(), DTPDueDate)) return false;
    if (intCurDocId_ == kCashBill && !askPayMode()) return false;
    if (!returnCustomerFound()) return false;
    SaveBill();
    return blnSaved;
}

// Goods brought back are posted for a customer of the contacts (the master
// is offered for a name not found); without one nothing is saved and the
// bill stays.
bool FrmSalCounterTP::returnCustomerFound() {
    if (lngRFSId <= 0 || !IsVisitedChild || FoundInCust(CmbParty->currentText())) return true;
    MsgBox(QStringLiteral("The selected party name not found in customer data."),
           platform::vbInformation, QStringLiteral("INformative message"));
    return false;
}

// After a save the scratch return is gone and lngRFSId names the posted
// return: the new bill must not delete a scratch return of that number.
void FrmSalCounterTP::startNextBill() {
    lngRFSId = 0;
    CmdCancel_Click();
}

// The cashier's split of a cash bill. An acceptance of an earlier bill does
// not count for this one: only Save or Save & Print of this opening does.
// The dialog asks the bill's net less the goods handed back as they stand
// at this moment, whether or not the window was activated since.
bool FrmSalCounterTP::askPayMode() {
    ShowReturnDiff();
    // The payment dialog offers the account it chose for this bill before,
    // else the bill's own party account.
    lngActIdPub = party_.offeredPayAccount();
    // A bill on credit opens the payment with what it asks on the balance.
    if (optCredit->isChecked() && NumberIn(labDiff) > 0) txtBalance->setText(labDiff->text());
    const bool accepted = takePayment(*this, this, bPayOk);
    party_.choosePayAccount(lngActIdPub);
    if (accepted) return true;
    MsgBox(QStringLiteral("You have not entered Mode of Payment!"), platform::vbInformation,
           QStringLiteral("Validation Message"));
    return false;
}

BillToSave FrmSalCounterTP::billOnScreen() const {
    BillToSave b;
    b.docId = intCurDocId_;
    b.newBill = blnNew;
    b.edited = blnEdit;
    b.spId = lngTrnId;
    readFooterFigures(b);
    b.pay = paymentOnScreen();
    b.actId = party_.postingAccount();
    b.customerId = party_.customer();
    b.sManId = doc_.header.sManId;
    b.dueDays = txtDueDays->text();
    b.dcNo = txtNewDocNo->text();
    b.dcDate = DTPDocDate->date();
    b.poNo = txtPONo->text();
    b.poDate = DTPPODate->date();
    b.dispThrough = txtDisThrgh->text();
    b.dispDocNo = txtDisDocNo->text();
    b.dispDocDate = DTPDisDocDate->date();
    b.delivaryDate = DTPDelivary->date();
    b.destination = txtDocName->text();
    b.partyName = txtActname->text().trimmed().isEmpty() ? CmbParty->currentText()
                                                         : txtActname->text().trimmed();
    b.returnAmt = NumberIn(labReturn);
    for (int row = 1; row <= Fg->Rows() - 2; ++row) {
        BillLine line;
        for (int col = 0; col < kGridCols; ++col) line.set(col, Fg->TextMatrix(row, col));
        b.lines << line;
    }
    b.rfsId = lngRFSId;
    b.returnVisited = IsVisitedChild;
    b.optiId = lngPubOptiId;
    b.tempLanId = intTempLanId_;
    return b;
}

// The bill date is pulled into the financial year first, and the due days
// held to the last due date from it; a refusal puts the cursor where the
// value is typed.
bool FrmSalCounterTP::billChecked() {
    DTPDate->setDate(core::FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, DTPDate->date()));
    if (!core::TakeDueDaysBox(txtDueDays, DTPDate->date(), DTPDueDate)) return false;
    BillChecks checks;
    checks.creditChosen = optCredit->isChecked();
    checks.partyTagId = static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    checks.salesmanChosen = cmbSalMan->currentIndex() >= 0;
    checks.sManReq = settings_.strSManReq;
    checks.crLimit = settings_.intCrLimit;
    checks.creditAccountIn = party_.showsAccountBox() ? BillChecks::CreditAccountIn::AccountBox
                                                      : BillChecks::CreditAccountIn::PaymentDialog;
    const BillCheck check = ValidateBill(billOnScreen(), checks);
    focusRefusal(check);
    if (check.focus == BillFocus::Account) cmbAct->setFocus();
    return check.ok;
}

void FrmSalCounterTP::SaveBill() {
    strPackedAct.clear();
    blnSaved = false;
    if (txtGrid && txtGrid->isVisible()) txtGrid->hide();
    if (!billChecked()) return;
    SaveRules rules;
    rules.upGenRate = settings_.intUpGenRate;
    rules.upRtlRate = settings_.intUpRtlRate;
    rules.codeStyle = settings_.strCodeStyle;
    CounterBillWise billWise;
    const SaveOutcome outcome = sales::SaveBill(billOnScreen(), rules, billWise);
    TxtDocNo->setText(QString::number(outcome.keys.docNo));
    if (!outcome.saved) {
        TellSaveFailure(outcome.failure, outcome.keys.spId > 0 ? outcome.keys.spId : lngTrnId);
        return;
    }
    showSaved(outcome);
}

void FrmSalCounterTP::showSaved(const SaveOutcome& outcome) {
    const SavedKeys& k = outcome.keys;
    lngTrnId = k.spId;
    lngSF1Id = k.sf1Id;
    lngFile1Id = k.file1Id;
    curMdlDefM1Id = k.mdl1Id;
    curMdlDefM2Id = k.mdl2Id;
    dblRoundUp = k.roundUp;
    strPackedAct = k.packedAct;
    if (k.returnSpId > 0) lngRFSId = k.returnSpId;
    doc_.spId = k.spId;
    doc_.header.docPref = k.docPref;
    doc_.header.docNo = k.docNo;
    if (blnEdit)
        login::SaveActivityLog(core::GetDocType(intCurDocId_), QStringLiteral("Edited"),
                               TxtDocPrefix->text(), static_cast<qint32>(k.docNo),
                               CmbParty->currentText(), DTPDate->date(), dblOldNet_,
                               NumberIn(lblRoundNet));
    blnSaved = true;
    // The bill just saved is the previous bill the next one prints or edits.
    strLastPref_ = k.docPref;
    lngLastNo_ = k.docNo;
    lngLastSPId_ = k.spId;
    ctx().lngCurTrnId = lngTrnId;
    ctx().dtLastEnt = DTPDate->date();
    showLastSaved(k);
}

}  // namespace sales::counter
