// The header of the trade document screens: the party by code or name (a
// missing one added through the account master), the sales account, cash or
// credit, due days and due date, the keys the header boxes take, and the
// header's values as the save takes them.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/typed_numbers.h"
#include "core/ui/add_new_party.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/trade_party.h"

namespace sales::trade {

using platform::MsgBox;
using platform::vb::Val;

namespace {

const QString kNoPartyCode = QStringLiteral("There is no party with this code.");
const QString kNoPartyName = QStringLiteral("There is no party with this name.");

qint32 tagId(const QWidget* box) {
    return static_cast<qint32>(Val(platform::Tag(box)));
}

void setIdTag(QWidget* box, qint32 id) {
    platform::SetTag(box, QString::number(id));
}

void clearBox(QLineEdit* box) {
    core::EmptyBox(box);
    platform::SetTag(box, QString());
}

// Only the keys of a figure reach the box: digits (with "." and "/" when
// allowed), Backspace and Enter.
bool figureKey(const QString& typed, bool point) {
    const QChar c = typed.front();
    if (c == u'\b' || c == u'\r') return true;
    if (c.isDigit()) return true;
    return point && (c == u'.' || c == u'/');
}

// The account a list stands on: the item chosen, else the name typed.
qint32 accountOfList(const QComboBox* list) {
    return core::ChosenItemId(
        list, [](const QString& name) { return AccountIdByName(core::ctx().intNewId, name); });
}

bool movesFocus(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

bool focusGoesAway(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

}  // namespace

// The header's boxes this file handles the keys, entry and leaving of.
QList<QWidget*> TradeDocScreen::headerBoxes() const {
    QList<QWidget*> boxes;
    for (QWidget* w : std::initializer_list<QWidget*>{
             TxtParty, CmbParty, txtActCode, cmbActName, TxtDcNo, TxtBillNo, TxtDueDays,
             TxtFrieghtValue, CmbFrieghtType, CboTax, TxtOrderNo, TxtDispDocNo, TxtDispTrue,
             TxtDestination, TxtTermDelevary, txtRmk})
        if (w) boxes << w;
    return boxes;
}

void TradeDocScreen::connectHeader() {
    for (QWidget* w : headerBoxes()) w->installEventFilter(this);
    for (QLineEdit* box : {TxtParty, txtActCode, TxtDcNo, TxtBillNo})
        if (box) core::TrackUserChanges(box);
    for (QComboBox* list : {CmbParty, cmbActName})
        if (list) core::TrackUserChanges(list);
    if (optCash) {
        connect(optCash, &QRadioButton::clicked, this, &TradeDocScreen::optCash_Click);
        connect(optCredit, &QRadioButton::clicked, this, &TradeDocScreen::optCredit_Click);
    }
    if (TxtDueDays) {
        connect(TxtDueDays, &QLineEdit::textChanged, this, &TradeDocScreen::TxtDueDays_Change);
        connect(DTPDueDate, &QDateEdit::dateChanged, this, &TradeDocScreen::DTPDueDate_Change);
    }
}

// Keys the header boxes drop, the text selected when a box is entered, the
// list dropped when a list is entered from the keyboard, and the check run
// when a box is left.
bool TradeDocScreen::headerEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !headerBoxes().contains(widget)) return false;
    switch (type) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (movesFocus(key)) return false;
            const QString typed = key->text();
            return !typed.isEmpty() && headerKeyDropped(watched, typed);
        }
        case QEvent::FocusIn: {
            const auto* focus = static_cast<QFocusEvent*>(event);
            if (auto* box = qobject_cast<QLineEdit*>(watched)) core::SelAllText(box);
            auto* list = qobject_cast<QComboBox*>(watched);
            if (list && (focus->reason() == Qt::TabFocusReason ||
                         focus->reason() == Qt::BacktabFocusReason))
                list->showPopup();
            return false;
        }
        case QEvent::FocusOut:
            if (focusGoesAway(static_cast<QFocusEvent*>(event))) {
                // A click on Save that takes the focus from a box refused
                // here has been told; the save it starts says nothing more.
                const bool toSave = core::FocusIsOnOneOf({CmdSave, CmdsavePrint});
                if (!headerLeft(watched) && toSave) core::NoteRefusedOnLeaving(widget);
            }
            return false;
        default:
            return false;
    }
}

bool TradeDocScreen::headerKeyDropped(QObject* watched, const QString& typed) const {
    if (watched == TxtDueDays) return !figureKey(typed, false);
    if (watched == TxtFrieghtValue) return !figureKey(typed, true);
    const bool lookupBox = watched == TxtParty || watched == CmbParty || watched == txtActCode ||
                           watched == cmbActName || watched == TxtDcNo || watched == TxtBillNo;
    return lookupBox && typed == QLatin1String("'");
}

// A box left by the user runs its check, unless it is left for Cancel or
// Close, which act whatever it holds.
bool TradeDocScreen::headerLeft(QObject* watched) {
    return validationSkipped() || headerChecked(qobject_cast<QWidget*>(watched));
}

// A box's check, run when it is left or when a save settles it (whatever
// then holds the focus); a refused value keeps the focus.
bool TradeDocScreen::headerChecked(QWidget* box) {
    if (!box->isEnabled()) return true;
    const bool accepted = box == TxtDueDays ? dueDaysLeft() : lookupLeft(box);
    // The account master opened for a new party keeps the focus; the name
    // box, focused before it opened, is checked again when it is left.
    const bool masterOpened = box == CmbParty && blnPartyAdded;
    if (!accepted && !masterOpened) box->setFocus();
    return accepted;
}

// Due days the picker cannot show are refused as the box is left; a text
// that is not a number is read whole, and refused, at the save.
bool TradeDocScreen::dueDaysLeft() {
    const core::TypedNumber read = core::ReadTypedNumber(TxtDueDays->text());
    return read.kind != core::TypedNumber::Kind::Number || dueDaysFit(read.value);
}

// A look-up box passed without a change keeps what it holds: only a change
// is looked up (or copied in) again. An accepted box and its partner hold
// the screen's values from then on.
bool TradeDocScreen::lookupLeft(QWidget* box) {
    if (!core::ChangedByUser(box)) {
        if (box == CmbParty) takeHeldParty();
        return true;
    }
    bool accepted = true;
    if (box == CmbParty || box == TxtParty) {
        accepted = box == CmbParty ? CmbParty_Validate() : TxtParty_Validate();
        if (accepted) core::SettleBoxes({CmbParty, TxtParty});
    } else if (box == cmbActName || box == txtActCode) {
        accepted = box == cmbActName ? cmbActName_Validate() : txtActCode_Validate();
        if (accepted) core::SettleBoxes({cmbActName, txtActCode});
    } else if (box == TxtDcNo || box == TxtBillNo) {
        accepted = copiesMade_.runCheck(
            [this, box] { return box == TxtDcNo ? TxtDcNo_Validate() : TxtBillNo_Validate(); });
        // A copy declined leaves the document's link as it was: the same
        // number typed again asks again.
        const auto* edit = static_cast<QLineEdit*>(box);
        const bool declined = platform::Tag(box).isEmpty() && !edit->text().trimmed().isEmpty();
        if (accepted && declined)
            core::PassDeclined(box);
        else if (accepted)
            core::SettleBoxes({box});
    }
    return accepted;
}

// A header box as a save settles it: its check runs when pending says so;
// a source box's copy made then stops the save there, so that the user
// sees the lines before they are saved.
core::TypedBox TradeDocScreen::typedHeaderBox(QWidget* box, const std::function<bool()>& pending) {
    const bool source = box == TxtDcNo || box == TxtBillNo;
    return {qobject_cast<QLineEdit*>(box), box, [this, box] { return headerChecked(box); }, pending,
            source ? &copiesMade_ : nullptr};
}

QList<QWidget*> TradeDocScreen::lookupBoxes() const {
    return {TxtParty, CmbParty, txtActCode, cmbActName, TxtDcNo, TxtBillNo};
}

// What the screen shows in its look-up boxes is its own.
void TradeDocScreen::settleLookups() {
    for (QWidget* box : lookupBoxes()) core::SettleBoxes({box});
}

// The party held, passed in its name box: the challan's due days follow a
// party taken by its code.
void TradeDocScreen::takeHeldParty() {
    const qint32 held = tagId(TxtParty);
    if (profile().kind != TradeKind::Challan || held <= 0 || held == dueDaysParty_) return;
    TxtDueDays->setText(PartyCreditDays(core::ctx().intNewId, held));
    dueDaysParty_ = held;
}

// When a save starts, the box holding the focus (the screen's focus,
// whether or not its window is the active one) and every look-up box the
// user changed and has not had checked (one left for Close, say) are taken
// as if they were left, so that the save stores what the screen shows;
// false when a check refused its box or copied a document's lines in, or
// a copy made by leaving its box (a click on Save) is still unseen.
bool TradeDocScreen::settleChangedBoxes() {
    QList<core::TypedBox> boxes;
    // The unseen copy first: its source box is not checked again.
    if (QWidget* source = profile().kind == TradeKind::Return ? TxtBillNo : TxtDcNo)
        boxes << typedHeaderBox(source, [] { return false; });
    QWidget* focused = focusWidget();
    while (focused && focused != this && !headerBoxes().contains(focused))
        focused = focused->parentWidget();
    if (focused && focused != this) boxes << typedHeaderBox(focused, [] { return true; });
    for (QWidget* box : lookupBoxes())
        if (box) boxes << typedHeaderBox(box, [box] { return core::ChangedByUser(box); });
    return core::SettleTypedBoxes(boxes);
}

// ---- Party --------------------------------------------------------------------------

QString TradeDocScreen::partyTypes() const {
    return PartyTypes(!optCredit || !optCredit->isChecked());
}

bool TradeDocScreen::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    const bool quotation = profile().kind == TradeKind::Quotation;
    if (name.trimmed().isEmpty()) {
        clearBox(TxtParty);
        blnPartyAdded = false;
        return true;
    }
    const qint16 newId = core::ctx().intNewId;
    lngActId = accountOfList(CmbParty);
    if (lngActId > 0 && AccountOfTypes(lngActId, partyTypes())) {
        if (blnPartyAdded && !quotation) addPartyToList(name.trimmed().toUpper(), lngActId);
        blnPartyAdded = false;
        TxtParty->setText(AccountOf(lngActId).code);
        setIdTag(TxtParty, lngActId);
        // The party's credit days come with the party: passing its box
        // again keeps the days typed or saved.
        if (profile().kind == TradeKind::Challan && lngActId != dueDaysParty_) {
            TxtDueDays->setText(PartyCreditDays(newId, lngActId));
            dueDaysParty_ = lngActId;
        }
        return true;
    }
    if (MsgBox(kNoPartyName + QStringLiteral("\n Do you want to add new one?"),
               platform::vbYesNo + platform::vbQuestion) == platform::vbYes) {
        blnPartyAdded = true;
        CmbParty->setFocus();  // where the screen waits while the master is open
        AddNewParty(name);
        return false;
    }
    blnPartyAdded = false;
    if (lngActId > 0 || quotation) clearBox(TxtParty);
    return false;
}

bool TradeDocScreen::TxtParty_Validate() {
    const QString code = TxtParty->text();
    if (code.trimmed().isEmpty()) return true;
    lngActId = AccountIdByCode(core::ctx().intNewId, code);
    if (lngActId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    if (!AccountOfTypes(lngActId, partyTypes())) {
        MsgBox(kNoPartyCode);
        platform::SetTag(TxtParty, QString());
        CmbParty->setEditText(QString());
        return false;
    }
    setIdTag(TxtParty, lngActId);
    core::ShowComboId(CmbParty, lngActId, AccountOf(lngActId).name);
    blnPartyAdded = false;
    return true;
}

// The account master opens on a new party of the name; the screen waits in
// its name box, which finds the party once it is saved there.
void TradeDocScreen::AddNewParty(const QString& name) {
    core::AddNewParty(name.trimmed().toUpper(), NewPartyGroup(profile().kind));
}

void TradeDocScreen::addPartyToList(const QString& name, qint32 actId) {
    QList<TradeListItem> items;
    const QAbstractItemModel* model = CmbParty->model();
    for (int row = 0; row < model->rowCount(); ++row)
        items.append({model->index(row, 0).data().toString(),
                      model->index(row, 0).data(Qt::UserRole).toLongLong()});
    if (CmbParty->findData(actId) < 0) items.append({name, actId});
    const QString typed = CmbParty->currentText();
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    CmbParty->setCurrentIndex(CmbParty->findData(actId));
    if (CmbParty->currentText() != typed) CmbParty->setEditText(name);
}

void TradeDocScreen::refillPartyList(bool withCash) {
    QList<TradeListItem> items;
    ReadPartiesOfTypes(core::ctx().intNewId, withCash, &items);
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
}

// ---- Sales account ---------------------------------------------------------------------

bool TradeDocScreen::txtActCode_Validate() {
    const QString code = txtActCode->text();
    if (code.trimmed().isEmpty()) return true;
    lngActId = AccountIdByCode(core::ctx().intNewId, code);
    if (lngActId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    if (!AccountOfTypes(lngActId, SalesAccountTypes())) {
        MsgBox(kNoPartyCode);
        platform::SetTag(txtActCode, QString());
        cmbActName->setEditText(QString());
        return false;
    }
    setIdTag(txtActCode, lngActId);
    core::ShowComboId(cmbActName, lngActId, AccountOf(lngActId).name);
    return true;
}

bool TradeDocScreen::cmbActName_Validate() {
    const QString name = cmbActName->currentText();
    if (name.trimmed().isEmpty()) {
        clearBox(txtActCode);
        return true;
    }
    lngActId = accountOfList(cmbActName);
    if (lngActId <= 0) {
        MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    if (!AccountOfTypes(lngActId, SalesAccountTypes())) {
        MsgBox(kNoPartyName);
        clearBox(txtActCode);
        return false;
    }
    txtActCode->setText(AccountOf(lngActId).code);
    setIdTag(txtActCode, lngActId);
    return true;
}

// ---- Cash or credit, due days ------------------------------------------------------------

// While a saved invoice is only shown the choice changes nothing else.
void TradeDocScreen::optCash_Click() {
    if (!blnNewDoc && CmdEdit->isEnabled()) return;
    clearBox(TxtParty);
    refillPartyList(true);
    core::SettleBoxes({TxtParty, CmbParty});
}

void TradeDocScreen::optCredit_Click() {
    if (!blnNewDoc && CmdEdit->isEnabled()) return;
    clearBox(TxtParty);
    refillPartyList(false);
    core::SettleBoxes({TxtParty, CmbParty});
}

void TradeDocScreen::TxtDueDays_Change() {
    if (dueStep_) return;
    dueStep_ = true;
    // Read as the save reads it; a text it would refuse counts no days.
    const core::TypedNumber days = core::ReadTypedNumber(TxtDueDays->text());
    DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(days.value)));
    dueStep_ = false;
}

void TradeDocScreen::DTPDueDate_Change() {
    if (dueStep_) return;
    dueStep_ = true;
    TxtDueDays->setText(QString::number(DTPDate->date().daysTo(DTPDueDate->date())));
    dueStep_ = false;
}

// A new invoice is a credit one: its list holds the parties without the
// cash group.
void TradeDocScreen::resetHeader() {
    blnPartyAdded = false;
    dueDaysParty_ = 0;
    if (optCredit) refillPartyList(false);
}

// ---- The header as the save takes it -------------------------------------------------------

TradeHeader TradeDocScreen::collectHeader() const {
    const auto text = [](const QLineEdit* box) { return box ? box->text() : QString(); };
    const auto date = [this](const QDateEdit* picker) {
        return picker ? picker->date() : DTPDate->date();
    };
    TradeHeader h;
    h.docPrefix = TxtDocPrefix->text();
    h.docNo = static_cast<qint64>(Val(TxtDocNo->text()));
    h.docDate = DTPDate->date();
    h.cash = optCash && optCash->isChecked();
    h.partyId = tagId(TxtParty);
    h.salesActId = txtActCode ? tagId(txtActCode) : 2;
    h.dueDays = text(TxtDueDays);
    h.dueDate = date(DTPDueDate);
    h.dcNo = text(TxtDcNo);
    h.dcDate = date(DTPDCDate);
    h.dcSpId = TxtDcNo ? tagId(TxtDcNo) : 0;
    h.billNo = text(TxtBillNo);
    h.billDate = date(DTPBillDate);
    h.orderNo = text(TxtOrderNo);
    h.orderDate = date(DTPOrderDate);
    h.dispThrough = text(TxtDispTrue);
    h.dispDocNo = text(TxtDispDocNo);
    h.dispDocDate = date(DTPDispDocDate);
    h.destination = text(TxtDestination);
    h.termsDelevary = text(TxtTermDelevary);
    h.freightType = CmbFrieghtType ? CmbFrieghtType->currentText() : QString();
    h.freightVal = core::ReadTypedNumber(text(TxtFrieghtValue)).value;
    h.narration = txtRmk->text();
    h.noStockUpdate = ChkUpStk && ChkUpStk->isChecked();
    if (CboTax && CboTax->currentIndex() >= 0) h.taxType = CboTax->currentData().toInt();
    return h;
}

}  // namespace sales::trade
