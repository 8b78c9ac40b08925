// The header of the retail bill screens: the lists filled at load, the
// customer (or party account) by code or name with a new one added from the
// name list, the salesman by code or name, the credit invoice's payment
// options and due days.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "core/context.h"
#include "core/typed_numbers.h"
#include "core/ui/add_new_party.h"
#include "core/ui/due_days_box.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/party_lookup.h"
#include "sales/trade/trade_party.h"
#include "sales/trade/trade_store.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_store.h"

namespace sales::retail {

using platform::MsgBox;

namespace {

const QString kSearch = QStringLiteral("Search message");
const QString kNoPartyCode = QStringLiteral("There is no party with this code.");

void setItems(QComboBox* combo, const QList<RetailListItem>& items) {
    if (combo) combo->setModel(new core::ListEntryModel(items, combo));
}

void tabStop(QWidget* w, bool on) {
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// A customer or party added from the name list joins the list, its text kept.
void addToList(QComboBox* list, const QString& text, qint64 id) {
    const QString typed = list->currentText();
    if (auto* model = dynamic_cast<core::ListEntryModel*>(list->model())) model->append({text, id});
    list->setEditText(typed);
}

qint32 tagId(const QWidget* w) {
    return static_cast<qint32>(platform::vb::Val(platform::Tag(w)));
}

}  // namespace

void RetailBillScreen::FillCombos() {
    const qint16 newId = core::ctx().intNewId;
    QList<RetailListItem> items;
    if (CmbFrieghtType)
        CmbFrieghtType->addItems({QStringLiteral("To Pay"), QStringLiteral("Paid")});
    if (CboTax) {
        setItems(CboTax, trade::LineTaxTypes().mid(0, 4));
        CboTax->setCurrentIndex(0);
    }
    if (profile_->party == PartyKind::Contact)
        ReadRetailCustomers(profile_->kind == RetailKind::Counter, &items);
    else
        trade::ReadPartiesOfTypes(newId, true, &items);
    setItems(CmbParty, items);
    if (cmbSalMan) {
        ReadRetailSalesmen(newId, profile_->salesmanAnyCompany, &items);
        setItems(cmbSalMan, items);
    }
    trade::ReadProductList(newId, &items);
    setItems(cmbPrd, items);
    if (cmbUnit) {
        trade::ReadUnitList(&items);
        setItems(cmbUnit, items);
    }
}

void RetailBillScreen::SetMaxLengths() {
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    TxtDocPrefix->setMaxLength(20);
    if (profile_->kind != RetailKind::CreditInvoice) TxtParty->setMaxLength(20);
    for (auto [control, length] : {std::pair{TxtDcNo, 20},
                                   {TxtOrderNo, 20},
                                   {TxtDispDocNo, 20},
                                   {TxtDispTrue, 50},
                                   {TxtDestination, 50},
                                   {TxtTermDelevary, 50}})
        if (control) control->setMaxLength(length);
}

void RetailBillScreen::clearParty() {
    platform::SetTag(TxtParty, QString());
    CmbParty->setEditText(QString());
    tabStop(CmbParty, true);
    if (txtSalCode) {
        platform::SetTag(txtSalCode, QString());
        cmbSalMan->setEditText(QString());
    }
}

// The header boxes whose keys, entry or leaving the screen handles.
QList<QWidget*> RetailBillScreen::headerBoxes() const {
    QList<QWidget*> boxes;
    for (QWidget* w : std::initializer_list<QWidget*>{
             TxtParty, CmbParty, txtSalCode, cmbSalMan, TxtDcNo, TxtOrderNo, TxtDispDocNo,
             TxtDispTrue, TxtDestination, TxtTermDelevary, TxtFrieghtValue, TxtDueDays, TxtBillNo,
             txtRmk, CmbFrieghtType, CboTax})
        if (w) boxes << w;
    return boxes;
}

void RetailBillScreen::connectHeader() {
    for (QWidget* w : headerBoxes()) w->installEventFilter(this);
    if (DTPBillDate)
        connect(DTPDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
            if (TxtBillNo->text().isEmpty()) DTPBillDate->setDate(date);
        });
    if (profile_->pay == PayChoice::CashCredit) {
        connect(optCash, &QRadioButton::clicked, this, &RetailBillScreen::optCash_Click);
        connect(optCredit, &QRadioButton::clicked, this, &RetailBillScreen::optCredit_Click);
    }
    // A customer or party chosen in the list with the mouse, the keys or the
    // wheel is the bill's at once, whichever control has the focus at the
    // save.
    connect(CmbParty, &QComboBox::activated, this, [this] {
        if (CmbParty->isEnabled() && !validationSkipped())
            core::CheckChosenItem(CmbParty, [this] { return CmbParty_Validate(); });
    });
    if (TxtDueDays) {
        connect(TxtDueDays, &QLineEdit::textChanged, this, &RetailBillScreen::TxtDueDays_Change);
        connect(DTPDueDate, &QDateEdit::dateChanged, this, &RetailBillScreen::DTPDueDate_Change);
    }
}

// The keys a header box drops: the apostrophe in the code boxes and name
// lists, all but the figures' in the freight value and due days.
bool RetailBillScreen::headerKeyDropped(QObject* watched, const QString& typed) const {
    if (typed.isEmpty()) return false;
    const QChar c = typed.front();
    const bool control = c == u'\b' || c == u'\r';
    if (watched == TxtDueDays) return !control && !c.isDigit();
    if (watched == TxtFrieghtValue) return !control && (c < u'.' || c > u'9');
    const bool lookup = watched == TxtParty || watched == CmbParty || watched == txtSalCode ||
                        watched == cmbSalMan || watched == TxtDcNo || watched == TxtBillNo;
    return lookup && c == u'\'';
}

// A box entered selects its text, a list entered from the keyboard drops
// down (or passes the focus on after its code box found the record), and a
// box left runs its check, a refused value keeping the focus.
bool RetailBillScreen::headerEvent(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !headerBoxes().contains(w)) return false;
    if (event->type() == QEvent::KeyPress) {
        // A paste by Ctrl+V goes in as one by Shift+Insert does: the figure
        // boxes read a pasted text whole when they are left or saved.
        const auto* key = static_cast<QKeyEvent*>(event);
        return !key->matches(QKeySequence::Paste) && headerKeyDropped(watched, key->text());
    }
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool skipped =
            watched == cmbSalMan || (watched == CmbParty && profile_->alwaysNewBill);
        if (blnSkipNameList && skipped) {
            platform::FocusNextControl(w);
        } else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            core::SelAllText(box);
        } else if (auto* list = qobject_cast<QComboBox*>(watched);
                   list && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            list->showPopup();
        }
        return false;
    }
    const bool checked = watched == TxtParty || watched == CmbParty || watched == txtSalCode ||
                         watched == cmbSalMan || watched == TxtDueDays;
    if (checked && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        headerLeft(watched);
    return false;
}

void RetailBillScreen::headerLeft(QObject* watched) {
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isEnabled() || validationSkipped()) return;
    bool accepted = true;
    if (watched == TxtDueDays)  // days the picker cannot show; the rest waits for the save
        accepted =
            core::DueDaysBoxLeft(TxtDueDays, DTPDate->date(), DTPDueDate, {CmdSave, CmdsavePrint});
    else
        accepted = typedBoxLeft(w);
    // The account master opened for a new party keeps the focus; the list is
    // checked again when it is left next.
    const bool masterOpened = watched == CmbParty && blnPartyAdded;
    if (!accepted && !masterOpened) w->setFocus();
}

// ---- Customer or party ------------------------------------------------------------

// The party's and the salesman's code boxes and name lists, each checked
// on what the user typed in it; a text a box refused waits for the save,
// which checks it again while it is shown.
QList<core::TypedBox> RetailBillScreen::typedBoxes() {
    QList<core::TypedBox> boxes{
        {TxtParty, TxtParty, [this] { return TxtParty_Validate(); }},
        {CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); }}};
    if (txtSalCode)
        boxes << core::TypedBox{txtSalCode, txtSalCode, [this] { return txtSalCode_Validate(); }}
              << core::TypedBox{cmbSalMan->lineEdit(), cmbSalMan,
                                [this] { return cmbSalMan_Validate(); }};
    return boxes;
}

// A box left runs its check whatever it holds; a refusal met as a click on
// a save button left the box is that save's own.
bool RetailBillScreen::typedBoxLeft(QWidget* box) {
    for (const core::TypedBox& typed : typedBoxes())
        if (typed.field == box)
            return core::CheckBoxLeft(typed, {CmdSave, CmdSaveNext, CmdsavePrint});
    return true;
}

// The name list shows the customer's item, so that leaving the list takes
// him again and not another of his name.
void RetailBillScreen::showCustomer(qint32 cntId) {
    platform::SetTag(TxtParty, QString::number(cntId));
    core::ShowComboId(CmbParty, cntId, CustomerFullName(cntId));
    tabStop(CmbParty, false);
    blnPartyAdded = false;
}

void RetailBillScreen::showAccount(qint32 actId) {
    platform::SetTag(TxtParty, QString::number(actId));
    core::ShowComboId(CmbParty, actId, trade::AccountOf(actId).name);
    blnPartyAdded = false;
}

// The party's group: the five party types, without the cash group while
// the credit invoice is on credit.
bool RetailBillScreen::accountAccepted(qint32 actId) const {
    const bool withCash = !optCredit || !optCredit->isChecked();
    return trade::AccountOfTypes(actId, trade::PartyTypes(withCash));
}

// The counter bill's customer posts to an account of its own: the contact
// keeps its id in the tag, the account goes to lngPartyActId.
void RetailBillScreen::ensureAccount(const QString& name) {
    const core::WorkingContext& c = core::ctx();
    lngPartyActId = EnsurePartyAccount(tagId(TxtParty), name, c.intNewId, c.intOldId);
}

bool RetailBillScreen::TxtParty_Validate() {
    const QString code = TxtParty->text().trimmed();
    if (profile_->alwaysNewBill) blnSkipNameList = false;
    if (code.isEmpty()) {
        tabStop(CmbParty, true);
        return true;
    }
    if (profile_->party == PartyKind::Account) {
        lngActId = trade::AccountIdByCode(core::ctx().intNewId, code);
        if (lngActId > 0 && accountAccepted(lngActId)) {
            showAccount(lngActId);
            return true;
        }
        if (lngActId > 0) {
            platform::SetTag(TxtParty, QString());
            CmbParty->setEditText(QString());
        }
        MsgBox(kNoPartyCode, platform::vbOKOnly);
        return false;
    }
    const CustomerRow customer = FindCustomerByCode(code);
    lngActId = customer.cntId;
    if (lngActId == 0) {
        MsgBox(QStringLiteral("Code not found"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        return false;
    }
    showCustomer(lngActId);
    if (profile_->alwaysNewBill) {
        ensureAccount(CmbParty->currentText());
        blnSkipNameList = true;
    }
    return true;
}

bool RetailBillScreen::CmbParty_Validate() {
    const QString name = CmbParty->currentText().trimmed();
    if (name.isEmpty()) {
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        if (profile_->kind == RetailKind::CreditInvoice) blnPartyAdded = false;
        return true;
    }
    const qint16 newId = core::ctx().intNewId;
    if (profile_->party == PartyKind::Account) {
        lngActId = core::ChosenItemId(
            CmbParty, [&](const QString&) { return trade::AccountIdByName(newId, name); });
        const bool accepted = lngActId > 0 && accountAccepted(lngActId);
        if (accepted) {
            if (blnPartyAdded) addToList(CmbParty, name.toUpper(), lngActId);
            TxtParty->setText(trade::AccountOf(lngActId).code);
            platform::SetTag(TxtParty, QString::number(lngActId));
            blnPartyAdded = false;
            return true;
        }
        if (profile_->kind == RetailKind::Return && lngActId <= 0) {
            MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
                   kSearch);
            return false;
        }
        if (profile_->kind == RetailKind::Return) {
            MsgBox(QStringLiteral("There is no party with this name."), platform::vbOKOnly);
        } else if (MsgBox(QStringLiteral("There is no party with this name.\n Do you want to add "
                                         "new one?"),
                          platform::vbQuestion + platform::vbYesNo) == platform::vbYes) {
            blnPartyAdded = true;
            AddPartyAccount(name);
            return false;
        }
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        blnPartyAdded = false;
        return false;
    }
    lngActId = core::ChosenItemId(CmbParty, [&](const QString&) {
        return FindCustomerByName(name, nullptr, CustomerNameForm::Spaced);
    });
    if (lngActId > 0) {
        if (blnPartyAdded) addToList(CmbParty, name, lngActId);
        blnPartyAdded = false;
        TxtParty->setText(ReadCustomer(lngActId).code);
        platform::SetTag(TxtParty, QString::number(lngActId));
        if (profile_->alwaysNewBill) ensureAccount(name);
        return true;
    }
    if (MsgBox(QStringLiteral("Name not found!\nDo you want to add this entry?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes) {
        blnPartyAdded = false;
        return false;
    }
    AddParty();
    blnPartyAdded = true;
    return true;
}

void RetailBillScreen::AddParty() {
    const core::WorkingContext& c = core::ctx();
    platform::db::Result result;
    lngActId =
        sales::retail::AddParty(CmbParty->currentText(), c.intNewId, c.intOldId, &result).actId;
}

void RetailBillScreen::AddPartyAccount(const QString& name) {
    core::AddNewParty(name.trimmed().toUpper(), 4);
}

void RetailBillScreen::refillParties() {
    TxtParty->clear();
    platform::SetTag(TxtParty, QString());
    QList<RetailListItem> items;
    trade::ReadPartiesOfTypes(core::ctx().intNewId, optCash->isChecked(), &items);
    setItems(CmbParty, items);
    CmbParty->setEditText(QString());
}

// Changing cash or credit empties the party; a shown bill is left alone.
void RetailBillScreen::optCash_Click() {
    if (!blnNewBill && CmdEdit->isEnabled()) return;
    refillParties();
}

void RetailBillScreen::optCredit_Click() {
    optCash_Click();
}

void RetailBillScreen::TxtDueDays_Change() {
    if (dueStep_) return;
    dueStep_ = true;
    // Read as the save reads it; a text it would refuse counts no days.
    const double days = core::ReadTypedNumber(TxtDueDays->text()).value;
    DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(days)));
    dueStep_ = false;
}

void RetailBillScreen::DTPDueDate_Change() {
    if (dueStep_) return;
    dueStep_ = true;
    TxtDueDays->setText(QString::number(DTPDate->date().daysTo(DTPDueDate->date())));
    dueStep_ = false;
}

// ---- Salesman ---------------------------------------------------------------------

bool RetailBillScreen::txtSalCode_Validate() {
    blnSkipNameList = false;
    const QString code = txtSalCode->text().trimmed();
    if (code.isEmpty()) return true;
    const qint32 actId =
        FindSalesmanByCode(code, core::ctx().intNewId, nullptr, profile_->salesmanAnyCompany);
    if (actId <= 0) {
        MsgBox(QStringLiteral("There is no SalesMan with this code."), platform::vbOKOnly);
        return false;
    }
    platform::SetTag(txtSalCode, QString::number(actId));
    cmbSalMan->setEditText(trade::AccountOf(actId).name);
    blnSkipNameList = true;
    return true;
}

bool RetailBillScreen::cmbSalMan_Validate() {
    const QString name = cmbSalMan->currentText().trimmed();
    if (name.isEmpty()) {
        txtSalCode->clear();
        platform::SetTag(txtSalCode, QString());
        return true;
    }
    lngActId =
        FindSalesmanByName(name, core::ctx().intNewId, nullptr, profile_->salesmanAnyCompany);
    if (lngActId <= 0) {
        MsgBox(QStringLiteral("There is no SalesMan with this name!"), platform::vbExclamation,
               kSearch);
        return false;
    }
    txtSalCode->setText(SalesmanCode(lngActId));
    platform::SetTag(txtSalCode, QString::number(lngActId));
    return true;
}

}  // namespace sales::retail
