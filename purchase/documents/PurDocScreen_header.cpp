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
#include <QRegularExpressionValidator>

#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/typed_check.h"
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
// figure may have them); Tab and Backtab move on from it, and a paste by
// either key goes in (the save reads the text whole).
bool figureKey(const QKeyEvent* key, bool point) {
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
    if (key->matches(QKeySequence::Paste)) return true;
    const QChar c = key->text().front();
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
    // A pasted text is held to the whole days the keys allow (the due date
    // moved before the document's date shows a negative count).
    TxtDueDays->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?\\d{0,5}")), TxtDueDays));
    connect(TxtDueDays, &QLineEdit::textChanged, this, [this] {
        if (dueStep_) return;
        dueStep_ = true;
        DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(Val(TxtDueDays->text()))));
        dueStep_ = false;
    });
    connect(CmbParty, &QComboBox::activated, this,
            [this] { core::CheckChosenItem(CmbParty, [this] { return CmbParty_Validate(); }); });
    if (cmbActName)
        connect(cmbActName, &QComboBox::activated, this, [this] {
            core::CheckChosenItem(cmbActName, [this] { return cmbActName_Validate(); });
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
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty()) return false;
        if (watched == TxtDueDays) return !figureKey(key, false);
        if (watched == TxtFrieghtValue) return !figureKey(key, true);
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

// A box left by the user runs its check on what he typed in it; a refused
// value keeps the focus.
void PurDocScreen::headerLeft(QObject* watched) {
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box->isEnabled() || validationSkipped()) return;
    for (const core::TypedBox& typed : typedBoxes()) {
        if (typed.field != watched || core::CheckLeftTyped(typed, {CmdSave, CmdsavePrint}))
            continue;
        // The account master opened for a new party keeps the focus.
        if (!(watched == CmbParty && blnNewParty)) box->setFocus();
    }
}

// The party's code and name and the return's purchase account each check
// only what the user typed: a box passed as it was changes nothing.
QList<core::TypedBox> PurDocScreen::typedBoxes() {
    QList<core::TypedBox> boxes = {
        {TxtParty, TxtParty, [this] { return TxtParty_Validate(); }},
        {CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); },
         [this] { return !core::ListShowsItem(CmbParty, party_.id()); }},
    };
    if (txtActCode)
        boxes.append({txtActCode, txtActCode, [this] { return txtActCode_Validate(); }});
    if (cmbActName)
        boxes.append({cmbActName->lineEdit(), cmbActName, [this] { return cmbActName_Validate(); },
                      [this] {
                          const auto held = static_cast<qint64>(Val(platform::Tag(txtActCode)));
                          return !core::ListShowsItem(cmbActName, held);
                      }});
    return boxes;
}

qint32 PurDocScreen::AccountOfListText(const QComboBox* list) {
    return core::ChosenItemId(
        list, [](const QString& name) { return AccountIdByName(core::ctx().intNewId, name); });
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
        party_.clear();
        CmbParty->setEditText(QString());
        return false;
    }
    party_.choose(actId);
    core::ShowComboId(CmbParty, actId, AccountOf(actId).name);
    blnNewParty = false;
    return true;
}

bool PurDocScreen::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        party_.clear();
        blnNewParty = false;
        return true;
    }
    const qint32 actId = AccountOfListText(CmbParty);
    if (actId > 0 && AccountOfTypes(actId, PartyTypes(true))) {
        if (blnNewParty) addPartyToList(name.trimmed().toUpper(), actId);
        blnNewParty = false;
        TxtParty->setText(AccountOf(actId).code);
        party_.choose(actId);
        return true;
    }
    if (MsgBox(kNoPartyName + QStringLiteral("\n Do you want to add new one?"),
               platform::vbYesNo + platform::vbQuestion) == platform::vbYes) {
        blnNewParty = true;
        CmbParty->setFocus();  // where the screen waits while the master is open
        core::AddNewParty(name.trimmed().toUpper(), profile_.newPartyGroup);
        return false;
    }
    if (actId > 0) {
        TxtParty->clear();
        party_.clear();
    }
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
    const qint32 actId = AccountOfListText(cmbActName);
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
