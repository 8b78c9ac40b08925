// The return window's own save: F11 and F12 take the mode of payment in the
// counter's payment dialog, check the return and save it as a counter sales
// return of its own (sales/returns/return_save). Once it stands, the bill
// keeps none of the goods (no scratch return, nothing returned) and the
// window closes, so that the goods are in one document only.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/shown_document.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/counter/counter_bill_wise.h"
#include "sales/counter/frmPayMode.h"
#include "sales/counter_lists.h"
#include "sales/party_lookup.h"
#include "sales/return_boxes.h"
#include "sales/return_customer.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_load.h"
#include "sales/returns/return_save.h"

namespace sales::returns {

using core::ctx;
using platform::MsgBox;

namespace {

qint32 tagId(const QWidget* box) {
    return static_cast<qint32>(core::NumVal(platform::Tag(box)));
}

// The window as the payment dialog's caller: the amount payable is the
// rounded net to be paid back.
class ReturnPayCaller : public counter::PayModeCaller {
  public:
    explicit ReturnPayCaller(FrmRFS& w) : w_(w) {}
    counter::PayModeControls payModeControls() override {
        return {&w_,
                w_.lblRoundNet,
                w_.txtCash,
                w_.txtCard,
                w_.txtCardNo,
                w_.txtCardName,
                w_.txtCheque,
                w_.txtChNo,
                w_.txtBankId,
                w_.txtGiftVoucher,
                w_.txtGiftRef,
                w_.txtBalance,
                w_.txtAmtRec,
                w_.txtTenderAmt,
                w_.txtChange,
                w_.DTPDate,
                &w_.lngActIdPub,
                &w_.bPayOk};
    }

  private:
    FrmRFS& w_;
};

}  // namespace

void FrmRFS::connectOwnSave() {
    connect(CmdSaveNext, &QPushButton::clicked, this, &FrmRFS::CmdSaveNext_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmRFS::CmdsavePrint_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmRFS::CmdSearch_Click);
    connect(cmdUp, &QPushButton::clicked, this, &FrmRFS::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &FrmRFS::cmdDown_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmRFS::CmdPrint_Click);
}

// F9, F11 and F12 answer whatever their buttons' visibility (F12 prints a
// saved return shown and not under Edit as it stands); Page Up and Page Down
// step the series from the prefix box.
bool FrmRFS::ownKeys(QWidget* watched, QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_F9:
            CmdSearch_Click();
            return true;
        case Qt::Key_F11:
            CmdSaveNext_Click();
            return true;
        case Qt::Key_F12:
            shownNotEdited() ? CmdPrint_Click() : CmdsavePrint_Click();
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (watched != TxtDocPrefix) return false;
            key->key() == Qt::Key_PageUp ? cmdUp_Click() : cmdDown_Click();
            return true;
        default:
            return false;
    }
}

// A saved return on the screen is saved again only under Edit.
bool FrmRFS::shownNotEdited() const {
    return lngTrnId > 0 && !blnEdit;
}

void FrmRFS::CmdSaveNext_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if ((!blnNew && !blnEdit) || !CmdSaveNext->isEnabled()) return;
    if (saveOwnReturn()) {
        ctx().intDocId = intRFSDocId_;
        closeAfterOwnSave();
    }
    blnNew = true;
}

void FrmRFS::CmdsavePrint_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if ((!blnNew && !blnEdit) || !CmdsavePrint->isEnabled()) {
        MsgBox(QStringLiteral("Presently this bill is in display mode. To 'Save and print' you "
                              "have to first press button 'Edit'."),
               platform::vbInformation, QStringLiteral("Help message"));
        return;
    }
    if (saveOwnReturn()) {
        ctx().intDocId = intRFSDocId_;
        printSavedReturn();
        closeAfterOwnSave();
    }
    blnNew = true;
}

// A code typed and not yet left is taken first, so that the return is saved
// for the party the window then shows.
bool FrmRFS::saveOwnReturn() {
    if (!typedTaken(TxtParty, TxtParty, [this] { return TxtParty_Validate(); })) return false;
    if (!typedFiguresTaken()) return false;
    if (!askPayMode()) return false;
    SaveReturnDoc();
    return blnSaved;
}

// Only an acceptance of this opening of the dialog counts.
bool FrmRFS::askPayMode() {
    ReturnPayCaller caller(*this);
    if (takePayment(caller, this, bPayOk)) return true;
    MsgBox(QStringLiteral("You have not entered Mode of Payment!"), platform::vbInformation,
           QStringLiteral("Validation Message"));
    return false;
}

// The party list's items end in "(CUST)" or "(ACT )".
QString FrmRFS::partyName() const {
    const QString text = CmbParty->currentText();
    return text.left(qMax(0, static_cast<int>(text.size()) - 6));
}

// The customer the screen names: the customer item the party list shows
// (the bill's party, or one added), else the one the code box found, which
// wrote the customer's name without its ending. 0 for an account's item and
// for a name typed into the list: those are looked up by name.
qint32 FrmRFS::chosenCustomer() const {
    if (const qint64 item = core::ShownItemId(CmbParty); item > 0)
        return CmbParty->currentText().endsWith(QLatin1String("(CUST)")) ? static_cast<qint32>(item)
                                                                         : 0;
    if (core::ChangedByUser(CmbParty->lineEdit())) return 0;
    return tagId(TxtParty);
}

// The return's customer into lngCNTId, and the name its account goes by;
// false when no customer comes of it.
bool FrmRFS::takeReturnCustomer(QString* name) {
    const qint32 chosen = chosenCustomer();
    platform::db::Result read;
    const CustomerRow customer = chosen > 0 ? ReadCustomer(chosen, &read) : CustomerRow{};
    if (!read) InfoBox(QStringLiteral("Key Press"), read.error());
    if (customer.cntId <= 0) {
        *name = partyName();
        return ChkReturnCust(*name);
    }
    lngCNTId = customer.cntId;
    *name = ContactName(customer.fName, customer.mName, customer.lName);
    if (frmParant) frmParant->setReturnCustomer(lngCNTId);
    return true;
}

bool FrmRFS::ChkReturnCust(const QString& name) {
    platform::db::Result read;
    lngCNTId = sales::ChkReturnCust(name, AddCNTStep, &read);
    if (!read) InfoBox(QStringLiteral("Key Press"), read.error());
    if (frmParant) frmParant->setReturnCustomer(lngCNTId);
    return lngCNTId > 0;
}

bool FrmRFS::ValidateReturn() {
    DTPDate->setDate(core::FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, DTPDate->date()));
    OwnReturn own;
    own.bill.docId = kReturnDocId;
    own.bill.docNo = static_cast<qint64>(core::NumVal(TxtDocNo->text()));
    own.bill.docDate = DTPDate->date();
    own.bill.lines = doc_.filledLines();
    own.bill.gross = NumberIn(LblGross);
    own.bill.net = NumberIn(LblNet);
    own.bill.roundNet = NumberIn(lblRoundNet);
    own.bill.pay = paymentOnScreen();
    own.creditChosen = optCredit->isChecked();
    own.partyTagId = tagId(TxtParty);
    const BillCheck check = sales::returns::ValidateReturn(own);
    if (check.focus == BillFocus::Party && TxtParty->isVisible()) TxtParty->setFocus();
    if (check.focus == BillFocus::Grid) {
        Fg->setFocus();
        if (check.line >= 0) Fg->setRow(check.line + 1);
    }
    return check.ok;
}

void FrmRFS::SaveReturnDoc() {
    blnSaved = false;
    QString customerName;
    if (!takeReturnCustomer(&customerName)) {
        MsgBox(QStringLiteral("The selected party name not found in customer data."),
               platform::vbInformation, QStringLiteral("INformative message"));
        return;
    }
    if (txtGrid && txtGrid->isVisible()) txtGrid->hide();
    if (!ValidateReturn()) return;
    OwnReturn own;
    BillToSave& b = own.bill;
    b.newBill = blnNew;
    b.edited = blnEdit;
    b.spId = lngTrnId;
    readFooterFigures(b);
    b.sManId = tagId(txtSalCode);
    b.dcDate = b.poDate = b.dispDocDate = b.delivaryDate = core::Today();
    b.partyName = CmbParty->currentText();
    b.pay = paymentOnScreen();
    b.lines = doc_.filledLines();
    own.payBy = optCash->isChecked()   ? ReturnPayBy::Cash
                : optCard->isChecked() ? ReturnPayBy::Card
                                       : ReturnPayBy::Credit;
    own.party = {customerName, TxtParty->text(), lngCNTId};
    own.updRates = settings_.intUpdRates;
    own.codeStyle = settings_.strCodeStyle;
    own.rfsId = lngRFSId;
    counter::CounterBillWise billWise;
    const SaveOutcome out = sales::returns::SaveReturnDoc(own, billWise);
    TxtDocNo->setText(QString::number(out.keys.docNo));
    if (!out.saved) {
        TellSaveFailure(out.failure, out.keys.spId > 0 ? out.keys.spId : lngTrnId);
        return;
    }
    lngTrnId = lngTemp = out.keys.spId;
    dblRoundUp_ = out.keys.roundUp;
    blnSaved = true;
    ctx().lngCurTrnId = lngTrnId;
    showSavedReturn();
}

void FrmRFS::showSavedReturn() {
    lblLstBillNo->setText(QStringLiteral("No. ") + TxtDocPrefix->text() + TxtDocNo->text());
    lblLstBillAmt->setText(QStringLiteral("Rs. ") + core::FmtAmt(NumberIn(LblNet)));
    if (txtSalCode->isVisible()) txtSalCode->setFocus();
}

// The goods stand as a return of their own: its scratch rows are gone and
// the bill is told it has no goods returned, so that its save posts none.
void FrmRFS::closeAfterOwnSave() {
    lngRFSId = 0;
    if (frmParant) frmParant->clearReturnedGoods();
    flgSave = true;
    accept();
}

}  // namespace sales::returns
