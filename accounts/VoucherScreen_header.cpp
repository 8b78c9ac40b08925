// The header of the voucher frame: the own account by code or name with its
// balance, the cheque fields that follow its group, and the drawn-on bank.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "accounts/VoucherScreen.h"
#include "core/clock.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_boxes.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"

namespace accounts {

using platform::MsgBox;

namespace {

const QString kHeaderCheckTitle = QStringLiteral("Validation message");

qint32 tagId(const QWidget* w) {
    return static_cast<qint32>(platform::vb::Val(platform::Tag(w)));
}

void refuse(const QString& message, QLineEdit* select) {
    MsgBox(message, platform::vbExclamation, kHeaderCheckTitle);
    // After the box's own leaving is done, which drops a selection.
    if (select) QMetaObject::invokeMethod(select, &QLineEdit::selectAll, Qt::QueuedConnection);
}

// The account a list stands on: the item chosen, else the name typed.
VoucherAccount accountOfList(const QComboBox* list, const QString& name,
                             const GroupFilter& filter) {
    return core::ChosenOrNamed(
        list, [](qint32 actId) { return AccountById(actId); },
        [&](const QString&) { return FindAccountByName(name, filter); });
}

}  // namespace

bool VoucherScreen::ownIsBank() const {
    return tagId(txtActCode) > 0 && GroupType(tagId(cmbActName)) == QLatin1String("BANK");
}

void VoucherScreen::showBalance() {
    const qint32 actId = tagId(txtActCode);
    lblBalance->setText(actId > 0 ? ClosingBalanceText(actId, DTPDate->date()) : QString());
}

// A bank account takes a cheque and the bank it is drawn on; any other
// account leaves them empty (cheque date today) and locked.
void VoucherScreen::chequeFieldsFollowOwnAccount() {
    const bool bank = ownIsBank() && !blnBillEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{txtChqNo, dtpCheque, txtBnkCode, cmbBnkName})
        w->setEnabled(bank);
    if (bank) return;
    txtChqNo->clear();
    dtpCheque->setDate(core::Today());
    core::EmptyBox(txtBnkCode);
    platform::SetTag(txtBnkCode, QString());
    platform::SetTag(cmbBnkName, QString());
    cmbBnkName->setCurrentIndex(-1);
    cmbBnkName->setCurrentText(QString());
}

// The list stands on the account itself, so that the list opening on the
// focus offers it first and Enter in it keeps it.
void VoucherScreen::showInList(QComboBox* list, const VoucherAccount& account) {
    const int index = account.found() ? list->findData(account.actId) : -1;
    list->setCurrentIndex(index);
    if (index < 0) list->setCurrentText(account.name);
}

// A refused list shows the account held again, not the one refused.
bool VoucherScreen::ownAccountFound(const VoucherAccount& account, QWidget* box) {
    for (int row = 1; row <= lastFilledRow(); ++row)
        if (Fg->TextMatrix(row, vcActId).toInt() == account.actId) {
            MsgBox(QStringLiteral("Account Name already selected."), platform::vbExclamation,
                   QStringLiteral("Validation Message"));
            if (box == cmbActName) showHeldOwnAccount();
            return false;
        }
    platform::SetTag(txtActCode, QString::number(account.actId));
    platform::SetTag(cmbActName, QString::number(account.grpId));
    txtActCode->setText(account.code);
    showInList(cmbActName, account);
    showBalance();
    chequeFieldsFollowOwnAccount();
    return true;
}

void VoucherScreen::showHeldOwnAccount() {
    showInList(cmbActName, AccountById(tagId(txtActCode)));
    core::SettleBoxes({cmbActName});
}

void VoucherScreen::clearOwnAccount() {
    core::EmptyBox(txtActCode);
    platform::SetTag(txtActCode, QString());
    platform::SetTag(cmbActName, QString());
    lblBalance->clear();
    chequeFieldsFollowOwnAccount();
}

bool VoucherScreen::txtActCode_Validate() {
    const QString code = txtActCode->text().trimmed();
    if (code.isEmpty()) return true;
    const VoucherAccount account = FindAccountByCode(
        code, profile_.ownCodeGroupTypes.isEmpty() ? OwnAccounts(profile_)
                                                   : OwnAccounts(profile_.ownCodeGroupTypes));
    if (!account.found()) {
        refuse(QStringLiteral("There is no Account with this code!"), txtActCode);
        txtActCode->setFocus();
        return false;
    }
    if (ownAccountFound(account, txtActCode)) return true;
    txtActCode->setFocus();
    return false;
}

bool VoucherScreen::cmbActName_Validate() {
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        clearOwnAccount();
        return true;
    }
    const VoucherAccount account = accountOfList(cmbActName, name, OwnAccounts(profile_));
    if (!account.found()) {
        refuse(QStringLiteral("There is no Account with this name!"), nullptr);
        cmbActName->setFocus();
        return false;
    }
    if (ownAccountFound(account, cmbActName)) return true;
    cmbActName->setFocus();
    return false;
}

bool VoucherScreen::txtBnkCode_Validate() {
    const QString code = txtBnkCode->text().trimmed();
    if (code.isEmpty()) return true;
    const VoucherAccount bank = FindAccountByCode(code, BankAccounts());
    if (!bank.found()) {
        refuse(QStringLiteral("There is no Account with this code!"), txtBnkCode);
        txtBnkCode->setFocus();
        return false;
    }
    platform::SetTag(txtBnkCode, QString::number(bank.actId));
    platform::SetTag(cmbBnkName, QString::number(bank.grpId));
    showInList(cmbBnkName, bank);
    return true;
}

bool VoucherScreen::cmbBnkName_Validate() {
    const QString name = cmbBnkName->currentText().trimmed();
    if (name.isEmpty()) {
        core::EmptyBox(txtBnkCode);
        platform::SetTag(txtBnkCode, QString());
        platform::SetTag(cmbBnkName, QString());
        return true;
    }
    const VoucherAccount bank = accountOfList(cmbBnkName, name, BankAccounts());
    if (!bank.found()) {
        refuse(QStringLiteral("There is no Account with this name!"), nullptr);
        cmbBnkName->setFocus();
        return false;
    }
    platform::SetTag(txtBnkCode, QString::number(bank.actId));
    platform::SetTag(cmbBnkName, QString::number(bank.grpId));
    txtBnkCode->setText(bank.code);
    return true;
}

// An account box passed without a change keeps what it holds: only a
// change is looked up again. An accepted box and its partner hold the
// screen's values from then on.
bool VoucherScreen::accountBoxLeft(QWidget* box) {
    if (!core::ChangedByUser(box)) return true;
    const bool own = box == txtActCode || box == cmbActName;
    bool accepted = false;
    if (box == txtActCode) accepted = txtActCode_Validate();
    if (box == cmbActName) accepted = cmbActName_Validate();
    if (box == txtBnkCode) accepted = txtBnkCode_Validate();
    if (box == cmbBnkName) accepted = cmbBnkName_Validate();
    if (accepted) core::SettleBoxes({own ? txtActCode : txtBnkCode, own ? cmbActName : cmbBnkName});
    return accepted;
}

// When a save starts, the account box holding the focus and every account
// box the user changed and has not had checked (one left for Close, say)
// are taken as if they were left, so that the save stores what the screen
// shows; false when a check refused its box.
bool VoucherScreen::settleChangedBoxes() {
    const QScopedValueRollback<bool> checking(validating_, true);
    // The box holding the focus first: a refusal as it was left for Save is
    // the save's own.
    QList<core::TypedBox> boxes;
    QWidget* focused = focusWidget();
    for (QWidget* box : accountBoxes()) {
        if (!box->isEnabled()) continue;
        const core::TypedBox typed = {qobject_cast<QLineEdit*>(box), box,
                                      [this, box] { return accountBoxLeft(box); },
                                      [box] { return core::ChangedByUser(box); }};
        const bool holdsFocus = focused && (focused == box || box->isAncestorOf(focused));
        holdsFocus ? boxes.prepend(typed) : boxes.append(typed);
    }
    return core::SettleTypedBoxes(boxes);
}

QList<QWidget*> VoucherScreen::accountBoxes() const {
    return {txtActCode, cmbActName, txtBnkCode, cmbBnkName};
}

// Typed characters are kept to digits, "." and "/"; a pasted text lands as
// it is and is read whole when the box is left (and at the save, which
// refuses a text that is not a figure).
QLineEdit* VoucherScreen::buildAmountBox() {
    auto* box = platform::Named(new QLineEdit, "txtAmt");
    platform::FilterTypedKeys(box, platform::CellKeys::Amount);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(box, &QLineEdit::editingFinished, this, [box] {
        const core::TypedNumber read = core::ReadTypedNumber(box->text());
        if (read.kind == core::TypedNumber::Kind::Number) box->setText(core::FmtAmt(read.value));
    });
    amountBox_ = box;
    return box;
}

double VoucherScreen::typedAmount() const {
    return amountBox_ ? core::ReadTypedNumber(amountBox_->text()).value : 0;
}

}  // namespace accounts
