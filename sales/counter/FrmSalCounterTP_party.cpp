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
#include "core/name_checks.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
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
    auto validated = [this](QWidget* box, auto handler) {
        return [this, box, handler] {
            if (validationSkipped() || !box->isVisible()) return;
            if (!(this->*handler)()) holdFocus(box);
        };
    };
    connect(CmbParty->lineEdit(), &QLineEdit::editingFinished, this,
            validated(CmbParty, &FrmSalCounterTP::CmbParty_Validate));
    // A customer chosen in the list with the mouse or the keys is taken at
    // once, so that the bill shows him and posts to him before anything else
    // is typed.
    connect(CmbParty, &QComboBox::activated, this,
            validated(CmbParty, &FrmSalCounterTP::CmbParty_Validate));
    connect(TxtParty, &QLineEdit::editingFinished, this,
            validated(TxtParty, &FrmSalCounterTP::TxtParty_Validate));
    connect(txtSalCode, &QLineEdit::editingFinished, this,
            validated(txtSalCode, &FrmSalCounterTP::txtSalCode_Validate));
    connect(cmbSalMan->lineEdit(), &QLineEdit::editingFinished, this,
            validated(cmbSalMan, &FrmSalCounterTP::cmbSalMan_Validate));
    connect(cmbAct, &QComboBox::activated, this, &FrmSalCounterTP::cmbAct_Validate);
    connect(cmdNewAct, &QPushButton::clicked, this, &FrmSalCounterTP::cmdNewAct_Click);
    gridKeys_.connectGrid(this);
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

// A customer chosen by name gives the bill his account as his code does, so
// that what he leaves on credit is in his ledger and outstanding. One
// without an account leaves the bill on none (a transfer's branch gets one
// made, as its code would): a credit part is then refused at the save
// instead of going to no ledger or to the customer chosen before.
void FrmSalCounterTP::chooseCustomer(qint32 cntId) {
    const CustomerRow customer = ReadCustomer(cntId);
    showCustomer(customer);
    if (customer.actId > 0 || intCurDocId_ == kTransferOut) {
        useCustomerAccount(cntId, CmbParty->currentText());
    } else {
        doc_.header.actId = 0;
        lngActIdPub = 0;
    }
    if (doc_.header.actId > 0)
        lblAct->setText(AccountWithBalance(doc_.header.actId, DTPDate->date()));
}

void FrmSalCounterTP::showCustomer(const CustomerRow& customer) {
    const qint32 cntId = customer.cntId;
    doc_.header.partyId = cntId;
    doc_.header.cntId = cntId;
    lngCNTId = cntId;
    TxtParty->setText(customer.code);
    platform::SetTag(TxtParty, QString::number(cntId));
    if (intCurDocId_ == kCashBill) setWindowTitle("Bill of " + CmbParty->currentText());
    lblAct->setText(AccountWithBalance(customer.actId, DTPDate->date()));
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
    lngCNTId = customer.cntId;
    doc_.header.cntId = customer.cntId;
    useCustomerAccount(customer.cntId, name);
    blnSkipSalMan_ = true;
    return true;
}

// The account the bill posts to; a failed write leaves the account as it was.
void FrmSalCounterTP::useCustomerAccount(qint32 cntId, const QString& name) {
    db::Result result;
    const qint32 actId = SrchAddAct(cntId, name, ctx().intNewId, ctx().intOldId, &result);
    if (!result || actId == 0) {
        if (!core::TellControlCharacterRefusal(result.error()))
            MsgBox("Search Add Act " + result.error().description, platform::vbExclamation,
                   QStringLiteral("Infrmative message"));
        return;
    }
    doc_.header.actId = actId;
    doc_.header.partyId = actId;
    // The payment dialog then offers this customer's account, not one
    // taken for the customer chosen before.
    lngActIdPub = 0;
    if (ShowsAccount(intCurDocId_)) showChosenAccount(actId);
}

// A credit document shows the account its customer's code gave it, with
// its credit days and balance, as if it had been chosen in the list.
void FrmSalCounterTP::showChosenAccount(qint32 actId) {
    if (cmbAct->findData(actId) < 0) {
        db::Result result;
        FillCombo(cmbAct, ReadPartyAccounts(&result));
    }
    const int item = cmbAct->findData(actId);
    if (item < 0) return;
    cmbAct->setCurrentIndex(item);
    cmbAct_Validate();
}

void FrmSalCounterTP::cmbAct_Validate() {
    if (cmbAct->currentIndex() < 0) return;
    const qint32 actId = selectedId(cmbAct);
    doc_.header.actId = actId;
    if (actId == 0) {
        txtDueDays->setText(QStringLiteral("0"));
    } else {
        db::Result result;
        txtDueDays->setText(CreditDays(actId, &result));
        if (!result) infoBox(QStringLiteral("cmbAct Validate "), result.error());
    }
    lblAct->setText(AccountBalanceText(actId, DTPDate->date()));
}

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
