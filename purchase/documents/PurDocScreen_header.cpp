// The header of the purchase document screens: the party by code or name
// (a missing one added through the account master), the return's purchase
// account, due days and due date, and the keys the header boxes take.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/list_entry_model.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "purchase/documents/PurDocScreen.h"
#include "sales/trade/trade_party.h"

namespace purchase::documents {

using platform::MsgBox;
using platform::vb::Val;
using namespace sales::trade;

namespace {

const QString kNoPartyCode = QStringLiteral("There is no party with this code.");
const QString kNoPartyName = QStringLiteral("There is no party with this name.");
const QString kPurchaseTypes = QStringLiteral("'PURC'");

void clearBox(QLineEdit* box) {
    box->clear();
    platform::SetTag(box, QString());
}

// Only digits, Backspace and Enter reach the box (with "." and "/" when a
// figure may have them).
bool figureKey(QChar c, bool point) {
    return c == u'\b' || c == u'\r' || c.isDigit() || (point && (c == u'.' || c == u'/'));
}

}  // namespace

QList<QWidget*> PurDocScreen::headerBoxes() const {
    QList<QWidget*> boxes;
    for (QWidget* w : std::initializer_list<QWidget*>{
             TxtParty, CmbParty, txtActCode, cmbActName, TxtDueDays, TxtFrieghtValue, TxtOrderNo,
             TxtDcNo, TxtDispDocNo, TxtDispTrue, TxtDestination, TxtTermDelevary, txtRmk})
        if (w) boxes << w;
    return boxes;
}

void PurDocScreen::connectHeader() {
    for (QWidget* w : headerBoxes()) w->installEventFilter(this);
    // A type chosen replaces a stored one no item named.
    if (CboTax) connect(CboTax, &QComboBox::activated, this, [this] { storedTaxType_ = 0; });
    connect(TxtDueDays, &QLineEdit::textChanged, this, [this] {
        if (dueStep_) return;
        dueStep_ = true;
        DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(Val(TxtDueDays->text()))));
        dueStep_ = false;
    });
    connect(DTPDueDate, &QDateEdit::dateChanged, this, [this] {
        if (dueStep_) return;
        dueStep_ = true;
        TxtDueDays->setText(QString::number(DTPDate->date().daysTo(DTPDueDate->date())));
        dueStep_ = false;
    });
}

// Keys the boxes drop, the text selected when a box is entered, and the
// check run when a box is left.
bool PurDocScreen::headerEvent(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !headerBoxes().contains(widget)) return false;
    if (event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty()) return false;
        if (watched == TxtDueDays) return !figureKey(typed.front(), false);
        if (watched == TxtFrieghtValue) return !figureKey(typed.front(), true);
        const bool lookup = watched == TxtParty || watched == CmbParty || watched == txtActCode ||
                            watched == cmbActName;
        return lookup && typed == QLatin1String("'");
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) core::SelAllText(box);
        return false;
    }
    if (event->type() == QEvent::FocusOut && core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        headerLeft(watched);
    return false;
}

// A box left by the user runs its check; a refused value keeps the focus.
void PurDocScreen::headerLeft(QObject* watched) {
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box->isEnabled() || validationSkipped()) return;
    bool accepted = true;
    if (watched == CmbParty)
        accepted = CmbParty_Validate();
    else if (watched == TxtParty)
        accepted = TxtParty_Validate();
    else if (watched == cmbActName)
        accepted = cmbActName_Validate();
    else if (watched == txtActCode)
        accepted = txtActCode_Validate();
    // The account master opened for a new party keeps the focus.
    if (!accepted && !(watched == CmbParty && blnNewParty)) box->setFocus();
}

// ---- Party --------------------------------------------------------------------------

bool PurDocScreen::TxtParty_Validate() {
    const QString code = TxtParty->text();
    if (code.trimmed().isEmpty()) return true;
    const qint32 actId = AccountIdByCode(core::ctx().intNewId, code);
    if (actId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    if (!AccountOfTypes(actId, PartyTypes(true))) {
        MsgBox(kNoPartyCode);
        platform::SetTag(TxtParty, QString());
        CmbParty->setEditText(QString());
        return false;
    }
    platform::SetTag(TxtParty, QString::number(actId));
    CmbParty->setEditText(AccountOf(actId).name);
    blnNewParty = false;
    return true;
}

bool PurDocScreen::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    if (name.trimmed().isEmpty()) {
        clearBox(TxtParty);
        blnNewParty = false;
        return true;
    }
    const qint32 actId = AccountIdByName(core::ctx().intNewId, name);
    if (actId > 0 && AccountOfTypes(actId, PartyTypes(true))) {
        if (blnNewParty) addPartyToList(name.trimmed().toUpper(), actId);
        blnNewParty = false;
        TxtParty->setText(AccountOf(actId).code);
        platform::SetTag(TxtParty, QString::number(actId));
        return true;
    }
    if (MsgBox(kNoPartyName + QStringLiteral("\n Do you want to add new one?"),
               platform::vbYesNo + platform::vbQuestion) == platform::vbYes) {
        blnNewParty = true;
        CmbParty->setFocus();  // where the screen waits while the master is open
        core::AddNewParty(name.trimmed().toUpper(), profile_.newPartyGroup);
        return false;
    }
    if (actId > 0) clearBox(TxtParty);
    blnNewParty = false;
    return false;
}

// A party just added through the account master joins the name list.
void PurDocScreen::addPartyToList(const QString& name, qint32 actId) {
    QList<TradeListItem> items;
    const QAbstractItemModel* model = CmbParty->model();
    for (int row = 0; row < model->rowCount(); ++row)
        items.append({model->index(row, 0).data().toString(),
                      model->index(row, 0).data(Qt::UserRole).toLongLong()});
    if (CmbParty->findData(actId) < 0) items.append({name, actId});
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    CmbParty->setCurrentIndex(CmbParty->findData(actId));
}

// ---- The return's purchase account ---------------------------------------------------------

void PurDocScreen::showPurchaseAccount(qint32 actId) {
    const AccountText account = AccountOf(actId);
    txtActCode->setText(account.code);
    cmbActName->setEditText(account.name);
    platform::SetTag(txtActCode, QString::number(actId));
}

bool PurDocScreen::txtActCode_Validate() {
    const QString code = txtActCode->text();
    if (code.trimmed().isEmpty()) return true;
    const qint32 actId = AccountIdByCode(core::ctx().intNewId, code);
    if (actId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    if (!AccountOfTypes(actId, kPurchaseTypes)) {
        MsgBox(kNoPartyCode);
        platform::SetTag(txtActCode, QString());
        cmbActName->setEditText(QString());
        return false;
    }
    platform::SetTag(txtActCode, QString::number(actId));
    cmbActName->setEditText(AccountOf(actId).name);
    return true;
}

bool PurDocScreen::cmbActName_Validate() {
    const QString name = cmbActName->currentText();
    if (name.trimmed().isEmpty()) {
        clearBox(txtActCode);
        return true;
    }
    const qint32 actId = AccountIdByName(core::ctx().intNewId, name);
    if (actId <= 0) {
        MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    if (!AccountOfTypes(actId, kPurchaseTypes)) {
        MsgBox(kNoPartyName);
        clearBox(txtActCode);
        return false;
    }
    txtActCode->setText(AccountOf(actId).code);
    platform::SetTag(txtActCode, QString::number(actId));
    return true;
}

}  // namespace purchase::documents
