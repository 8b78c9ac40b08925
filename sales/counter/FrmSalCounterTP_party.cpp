// The counter window's party, account and salesman: the customer by name or
// code with the account the bill posts to, the account of a credit document
// with its credit days and balance, and the salesman by code or name. A
// refused entry keeps the focus in its box.

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <memory>

#include "core/context.h"
#include "core/due_days.h"
#include "core/name_checks.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_boxes.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/focus_frame.h"
#include "platform/ui/tags.h"
#include "sales/bill_display.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/combo_lists.h"
#include "sales/counter_lists.h"
#include "sales/counter_modes.h"
#include "sales/party_lookup.h"
#include "settings/field_validation.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

constexpr int kCashBill = 135;
constexpr int kTransferOut = 196;
constexpr qint32 kWalkIn = 9;

// Whether the combo's text is that of its selected item.
bool itemSelected(const QComboBox* combo) {
    return combo->currentIndex() >= 0 &&
           combo->itemText(combo->currentIndex()) == combo->currentText();
}

qint32 selectedId(const QComboBox* combo) {
    return combo->currentData().toInt();
}

// Keeps the focus in a box whose entry was refused, once the move is over.
void holdFocus(QWidget* box) {
    QMetaObject::invokeMethod(box, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

void infoBox(const QString& tag, const db::DbError& error) {
    MsgBox(tag + QString::number(error.number) + " " + error.description, platform::vbInformation,
           QStringLiteral("Information Message"));
}

}  // namespace

void FrmSalCounterTP::connectParty() {
    // The salesman's boxes check every leaving; a code or name they refuse
    // stays to be checked again by the save, the refusal met as a click on
    // a save button left the box being that save's own.
    auto validated = [this](QWidget* box, QLineEdit* edit, auto handler) {
        return [this, box, edit, handler] {
            if (validationSkipped() || !box->isVisible() || platform::FocusGoesToOtherWindow(box))
                return;
            if (!core::CheckBoxLeft({edit, box, [this, handler] { return (this->*handler)(); }},
                                    {CmdSave, CmdSaveNext, CmdsavePrint}))
                holdFocus(box);
        };
    };
    // A box left as it was changes nothing: its check runs only on what the
    // user typed, so that passing the customer's name or code with Tab or
    // Enter never moves the bill to another party.
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        checkTyped(CmbParty->lineEdit(), CmbParty, &FrmSalCounterTP::CmbParty_Validate);
    });
    // A customer chosen in the list with the mouse, the keys or the wheel is
    // taken at once, so that the bill shows him and posts to him before
    // anything else is typed.
    connect(CmbParty, &QComboBox::activated, this, [this](int index) {
        if (validationSkipped() || !CmbParty->isVisible()) return;
        chooseCustomer(CmbParty->itemData(index).toInt());
        core::SettleBoxes({CmbParty->lineEdit()});
    });
    connect(TxtParty, &QLineEdit::editingFinished, this, [this] {
        if (core::ChangedByUser(TxtParty))
            checkTyped(TxtParty, TxtParty, &FrmSalCounterTP::TxtParty_Validate);
        else if (!validationSkipped() && TxtParty->isVisible())
            passPartyCode();
    });
    connect(txtSalCode, &QLineEdit::editingFinished, this,
            validated(txtSalCode, txtSalCode, &FrmSalCounterTP::txtSalCode_Validate));
    connect(cmbSalMan->lineEdit(), &QLineEdit::editingFinished, this,
            validated(cmbSalMan, cmbSalMan->lineEdit(), &FrmSalCounterTP::cmbSalMan_Validate));
    connect(cmbAct, &QComboBox::activated, this, &FrmSalCounterTP::cmbAct_Validate);
    connect(cmdNewAct, &QPushButton::clicked, this, &FrmSalCounterTP::cmdNewAct_Click);
    gridKeys_.connectGrid(this);
}

// The check of a box the user typed in; false when it refused the entry,
// which keeps the focus there.
bool FrmSalCounterTP::checkTyped(QLineEdit* edit, QWidget* box, bool (FrmSalCounterTP::*check)()) {
    if (validationSkipped() || !box->isVisible()) return true;
    if (core::CheckTyped({edit, box, [this, check] { return (this->*check)(); }})) return true;
    holdFocus(box);
    return false;
}

// A name or code typed and not yet left is taken as leaving its box would
// take it, so that a save by a key while the box holds the focus saves the
// party the screen shows.
bool FrmSalCounterTP::typedPartyTaken() {
    return validationSkipped() ||
           (typedTaken(CmbParty, CmbParty->lineEdit(), [this] { return CmbParty_Validate(); }) &&
            typedTaken(TxtParty, TxtParty, [this] { return TxtParty_Validate(); }) &&
            typedTaken(txtSalCode, txtSalCode, [this] { return txtSalCode_Validate(); }) &&
            typedTaken(cmbSalMan, cmbSalMan->lineEdit(), [this] { return cmbSalMan_Validate(); }));
}

bool FrmSalCounterTP::CmbParty_Validate() {
    const QString text = CmbParty->currentText();
    if (!settings::VXGetValid(CmbParty->objectName(), intCurDocId_, text,
                              QStringLiteral("Coustomer")))
        return true;
    if (text.isEmpty()) {
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        return true;
    }
    db::Result result;
    const qint32 cntId =
        itemSelected(CmbParty) ? selectedId(CmbParty) : FindCustomerByName(text, &result);
    if (!result) {
        infoBox(QStringLiteral("(Party validate) "), result.error());
        return true;
    }
    if (cntId > 0) {
        chooseCustomer(cntId);
        return true;
    }
    if (MsgBox(QStringLiteral("Name not found!\nDo you want to add this entry?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return false;
    if (AddCnt(text.trimmed().toUpper())) return true;
    restoreWalkIn();
    return false;
}

// A customer chosen by name is shown at once; the bill takes him, and his
// account where he gives it, only when he is not the one it holds.
void FrmSalCounterTP::chooseCustomer(qint32 cntId) {
    const CustomerRow customer = ReadCustomer(cntId);
    showCustomer(customer);
    takeCustomer(customer, CmbParty->currentText());
    showPartyAccount();
}

void FrmSalCounterTP::showCustomer(const CustomerRow& customer) {
    TxtParty->setText(customer.code);
    platform::SetTag(TxtParty, QString::number(customer.cntId));
    if (intCurDocId_ == kCashBill) setWindowTitle("Bill of " + CmbParty->currentText());
}

// The kinds that name the customer show the account the bill holds for him
// with its balance, read once per choice (a balance is a query over the
// whole year).
void FrmSalCounterTP::showPartyAccount() {
    if (!party_.showsAccountBox())
        lblAct->setText(AccountWithBalance(party_.account(), DTPDate->date()));
}

// The customer becomes the bill's. On the kinds that name the customer his
// account is the bill's (one without an account leaves it on none, so that
// a credit part is refused at the save; a transfer's branch gets one made);
// on the kinds with the Account box he gives it his account only when he
// has one and is not the walk-in (whose code gives a return without an
// account his own).
void FrmSalCounterTP::takeCustomer(const CustomerRow& customer, const QString& name) {
    lngCNTId = customer.cntId;
    doc_.header.cntId = customer.cntId;
    doc_.header.partyId = customer.cntId;
    const bool newlyChosen = party_.chooseCustomer(customer.cntId);
    if (newlyChosen) lngActIdPub = 0;
    if (!party_.customerGivesAccount(customer, newlyChosen)) return;
    if (customer.actId <= 0 && !party_.showsAccountBox() && intCurDocId_ != kTransferOut) {
        takeAccount(0);
        return;
    }
    db::Result result;
    const qint32 actId = SrchAddAct(customer.cntId, name, ctx().intNewId, ctx().intOldId, &result);
    if (!result || actId == 0) {
        if (!core::TellControlCharacterRefusal(result.error()))
            MsgBox("Search Add Act " + result.error().description, platform::vbExclamation,
                   QStringLiteral("Infrmative message"));
        return;
    }
    doc_.header.partyId = actId;
    takeAccount(actId);
}

// The account becomes the bill's. A new one brings its credit days, held
// to whole days the due date picker can show; the one the bill holds keeps
// the days shown, typed or saved.
void FrmSalCounterTP::takeAccount(qint32 actId) {
    const bool changed = party_.chooseAccount(actId);
    doc_.header.actId = actId;
    if (!party_.showsAccountBox()) return;
    showAccountInBox(actId);
    if (changed || actId == 0) {
        db::Result result;
        const QString days = actId == 0 ? QStringLiteral("0") : CreditDays(actId, &result);
        txtDueDays->setText(core::HeldDueDaysText(days, DTPDate->date(), DTPDueDate->minimumDate(),
                                                  DTPDueDate->maximumDate()));
        if (!result) infoBox(QStringLiteral("cmbAct Validate "), result.error());
    }
    lblAct->setText(AccountBalanceText(actId, DTPDate->date()));
}

// The Account box shows the account the bill holds, never a blank or
// another one: an account the list lacks is added to it.
void FrmSalCounterTP::showAccountInBox(qint32 actId) {
    if (actId > 0 && cmbAct->findData(actId) < 0) {
        db::Result result;
        FillCombo(cmbAct, ReadPartyAccounts(&result));
        if (cmbAct->findData(actId) < 0) cmbAct->addItem(AccountNameOf(actId), actId);
    }
    cmbAct->setCurrentIndex(cmbAct->findData(actId));
}

// The payment's account was the last bill's: the next bill starts on none.
void FrmSalCounterTP::startNewParty() {
    party_.startNew(ReadCustomer(kWalkIn));
    doc_.header.actId = party_.account();
    lngActIdPub = 0;
}

// A cash bill's own account is its customer's (its posting names the cash
// account when nothing was left on credit); the payment's is the account
// of its party line.
void FrmSalCounterTP::showSavedParty(const SavedBillHead& head) {
    const qint32 cntId = head.cntId > 0 ? head.cntId : kWalkIn;
    const qint32 actId = party_.showsAccountBox() ? head.act1Id : ReadCustomer(cntId).actId;
    party_.showSaved(cntId, actId, head.chequeAct);
    doc_.header.actId = actId;
    lngActIdPub = head.chequeAct;
    if (party_.showsAccountBox()) showAccountInBox(actId);
}

void FrmSalCounterTP::restoreWalkIn() {
    const int walkIn = CmbParty->findData(kWalkIn);
    if (walkIn >= 0) CmbParty->setCurrentIndex(walkIn);
    CmbParty->setEditText(CmbParty->itemText(walkIn));
}

bool FrmSalCounterTP::TxtParty_Validate() {
    blnSkipSalMan_ = false;
    CustomerRow customer;
    QString name;
    bool accepted = true;
    if (!lookUpPartyCode(&customer, &name, &accepted, [](const db::DbError& error) {
            infoBox(QStringLiteral("Validating "), error);
        }))
        return accepted;
    takeCustomer(customer, name);
    showPartyAccount();
    blnSkipSalMan_ = true;
    return true;
}

// A code passed as it was stands accepted as before: the name list and the
// salesman list are passed over after it, an empty box leaves both to the
// user; nothing else of the bill changes.
void FrmSalCounterTP::passPartyCode() {
    const bool accepted = !TxtParty->text().isEmpty();
    CmbParty->setFocusPolicy(accepted ? Qt::ClickFocus : Qt::StrongFocus);
    blnSkipSalMan_ = accepted;
}

void FrmSalCounterTP::cmbAct_Validate() {
    if (cmbAct->currentIndex() < 0) return;
    takeAccount(selectedId(cmbAct));
}

// The list is filled anew with the account just added; the box goes on
// showing the account the bill holds.
void FrmSalCounterTP::cmdNewAct_Click() {
    const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmActMstNM"));
    if (entry) {
        std::unique_ptr<QWidget> master(entry->factory({}));
        hide();
        if (auto* dialog = qobject_cast<QDialog*>(master.get())) dialog->exec();
        show();
    }
    db::Result result;
    FillCombo(cmbAct, ReadPartyAccounts(&result));
    cmbAct->setCurrentIndex(-1);
    if (party_.account() > 0) showAccountInBox(party_.account());
}

bool FrmSalCounterTP::txtSalCode_Validate() {
    blnSkipSalMan_ = false;
    if (txtSalCode->text().isEmpty()) return true;
    const qint32 sman = FindSalesmanByCode(txtSalCode->text(), ctx().intNewId);
    platform::SetTag(txtSalCode, sman > 0 ? QString::number(sman) : QString());
    if (sman == 0) {
        MsgBox(QStringLiteral("There is no SalesMan with this code."));
        return false;
    }
    const int item = cmbSalMan->findData(sman);
    cmbSalMan->setCurrentIndex(item);
    doc_.header.sManId = sman;
    blnSkipSalMan_ = true;
    return true;
}

bool FrmSalCounterTP::cmbSalMan_Validate() {
    const QString text = cmbSalMan->currentText();
    if (!settings::VXGetValid(cmbSalMan->objectName(), intCurDocId_, text,
                              QStringLiteral("Sales Man")))
        return true;
    if (text.isEmpty()) {
        txtSalCode->clear();
        platform::SetTag(txtSalCode, QString());
        return true;
    }
    const qint32 sman =
        itemSelected(cmbSalMan) ? selectedId(cmbSalMan) : FindSalesmanByName(text, ctx().intNewId);
    doc_.header.sManId = sman;
    if (sman > 0) {
        txtSalCode->setText(SalesmanCode(sman));
        platform::SetTag(txtSalCode, QString::number(sman));
        return true;
    }
    MsgBox(QStringLiteral("There is no SalesMan with this name!"), platform::vbExclamation,
           QStringLiteral("Search message"));
    return false;
}

}  // namespace sales::counter
