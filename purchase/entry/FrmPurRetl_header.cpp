// The header fields of the purchase window: the party by code or name (a
// missing one added through the account master), due days and due date,
// the document date, the service type and the transfer location.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/focus_frame.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/step_warning.h"
#include "purchase/party_lookup.h"

namespace purchase {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kNoPartyCode = QStringLiteral("There is no party with this code.");
const QString kNoPartyName = QStringLiteral("There is no party with this name.");

// Reports a failed read with no step text in front. TxtParty_Validate and CmbParty_Validate return
// true after it, so a database error does not hold the user in the field.
void warnParty(const db::Result& failure) {
    WarnStep(QString(), failure);
}

}  // namespace

void FrmPurRetl::connectHeaderFields() {
    for (const core::TypedBox& typed : typedBoxes()) {
        // A box the check asks takes the keyboard from the box: no leaving.
        connect(typed.box, &QLineEdit::editingFinished, typed.field, [this, typed] {
            // The order matters: a window whose checks are off, or one that merely loses the focus
            // to another window, is left before any check can run and raise a box.
            if (validationSkipped() || platform::FocusGoesToOtherWindow(typed.field) ||
                core::CheckLeftTyped(typed, {CmdSave, CmdsavePrint}))
                return;
            // The account master opened for a new party keeps the focus; the
            // name box, focused before it opened, is checked again when left.
            if (!(typed.field == CmbParty && blnPartyAdded)) typed.field->setFocus();
        });
    }
    connect(CmbParty, &QComboBox::activated, this,
            [this] { core::CheckChosenItem(CmbParty, [this] { return CmbParty_Validate(); }); });
    // The due days and the due date drive each other; followingDue_ stops one change from coming
    // back as another.
    connect(txtDueDays, &QLineEdit::textChanged, this, &FrmPurRetl::txtDueDays_Change);
    connect(DTPDueDate, &QDateEdit::dateChanged, this, &FrmPurRetl::DTPDueDate_Change);
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (!validationSkipped()) DTPDate_Validate();
    });
    // currentTextChanged also fires when code changes the combo, so intServiceType follows a form
    // being filled as well as a choice by the user.
    connect(cmbServiceType, &QComboBox::currentTextChanged, this,
            &FrmPurRetl::cmbServiceType_Validate);
    connectFieldKeys();
}

// The party's code and name, the location and the order each check only
// what the user typed: a box passed as it was changes nothing.
QList<core::TypedBox> FrmPurRetl::typedBoxes() {
    // The save runs this same list through SettleTypedBoxes, so a check added here works both on
    // leaving a box and on saving with the focus still in it. The order box also hands over
    // ordersCopied_, which FillFromOrder marks.
    return {
        {TxtParty, TxtParty, [this] { return TxtParty_Validate(); }},
        {CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); },
         [this] { return !core::ListShowsItem(CmbParty, party_.id()); }},
        {cmbToLoc->lineEdit(), cmbToLoc, [this] { return cmbToLoc_Validate(); },
         [this] { return !core::ListShowsItem(cmbToLoc, cmbToLoc->currentData().toLongLong()); }},
        {TxtOrderNo, TxtOrderNo, [this] { return TxtOrderNo_Validate(); }, {}, &ordersCopied_},
    };
}

// In bar-code printing the product list is never narrowed.
bool FrmPurRetl::narrowsProducts() const {
    return intCurDocId != 203 && settings_.intPrdListOpt == 2;
}

bool FrmPurRetl::TxtParty_Validate() {
    const QString code = TxtParty->text();
    // An empty code is no error and leaves the chosen party alone; clearing the name is what drops
    // the party.
    if (code.trimmed().isEmpty()) return true;
    db::Result read;
    const qint32 actId = AccountByCode(core::ctx().intNewId, code, &read);
    if (!read) {
        warnParty(read);
        return true;
    }
    if (actId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    // The code belongs to an account that is not a party. The user reads the same message as for
    // an unknown code, and the party chosen before is dropped together with its name.
    if (!IsPartyAccount(actId)) {
        MsgBox(kNoPartyCode);
        party_.clear();
        CmbParty->setCurrentIndex(-1);
        CmbParty->setEditText(QString());
        return false;
    }
    // Selecting by code does not emit activated, which Qt keeps for the user's own choice, so
    // CmbParty_Validate does not run a second time from here.
    selectParty(actId);
    party_.choose(actId);
    return true;
}

// An account made since the list was filled joins the list.
void FrmPurRetl::selectParty(qint32 actId) {
    core::SelCboItem(CmbParty, actId, QString());
    // Reading the current data back tells whether the list held the account. If it did not, the
    // name is looked up, added and selected in a second try; an account without a name is left
    // unselected.
    if (actId <= 0 || CmbParty->currentData().toLongLong() == actId) return;
    const QString name = AccountName(actId);
    if (name.isEmpty()) return;
    addPartyToList(name, actId);
    core::SelCboItem(CmbParty, actId, QString());
}

qint32 FrmPurRetl::PartyOfName(const QString& name, db::Result* read) const {
    // The lookup by name is handed over as a callback and is what writes to read. When the list
    // settles the id without it, read keeps the state the caller gave it.
    return core::ChosenItemId(
        CmbParty, [&](const QString&) { return AccountByName(core::ctx().intNewId, name, read); });
}

// True lets the user leave the box, false keeps the name in question. A known party fills in the
// code and party_; an unknown name may open the account master, and the check then runs again when
// the box is next left.
bool FrmPurRetl::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    // No name means no party: the code goes too, and saveHeader then takes its value for a
    // purchase without one.
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        party_.clear();
        return true;
    }
    db::Result read;
    const qint32 actId = PartyOfName(name, &read);
    if (!read) {
        warnParty(read);
        return true;
    }
    if (actId > 0 && IsPartyAccount(actId)) {
        // The flag is still set from the pass that opened the account master, so this name is new
        // to the list. It must join before the selection below, which would otherwise not find it.
        if (blnPartyAdded) addPartyToList(name.toUpper(), actId);
        blnPartyAdded = false;
        if (core::ShownItemId(CmbParty) != actId) core::SelCboItem(CmbParty, actId, QString());
        TxtParty->setText(AccountCode(actId));
        party_.choose(actId);
        if (narrowsProducts()) FillSupplierPrds(actId);
        return true;
    }
    // The name is taken by an account that is no party, so the user is not offered to add another
    // account under it.
    if (actId > 0) {
        MsgBox(kNoPartyName);
        TxtParty->clear();
        party_.clear();
        return false;
    }
    if (MsgBox(kNoPartyName + QStringLiteral("\n Do you want to add new one?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes) {
        blnPartyAdded = false;
        return false;
    }
    // Set before the focus moves and the master opens: the editingFinished handler reads this flag
    // to decide whether to pull the focus back. False is returned even after Yes, because the
    // party does not exist until the master has saved it.
    blnPartyAdded = true;
    CmbParty->setFocus();  // where the window waits while the master is open
    AddPartyAccount(name);
    return false;
}

// CmbParty's model must be a ListEntryModel, as the cast is unchecked. The entries are copied into
// a new model owned by the combo, and setModel moves the selection, so callers select the party
// again afterwards.
void FrmPurRetl::addPartyToList(const QString& name, qint32 actId) {
    auto* model = static_cast<core::ListEntryModel*>(CmbParty->model());
    QList<ListItem> items = model->items();
    items << ListItem{name, actId};
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
}

void FrmPurRetl::AddPartyAccount(const QString& name) {
    core::AddNewParty(name, kSupplierGroup);
}

void FrmPurRetl::FillSupplierPrds(qint32 partyId) {
    db::Result read;
    const QList<SupplierProduct> products = SupplierProducts(core::ctx().intNewId, partyId, &read);
    if (!read) {
        const db::DbError& e = read.error();
        platform::ErrorBox(
            QStringLiteral("Validating ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, QStringLiteral("Information Message"));
    }
    QList<ListItem> items;
    for (const SupplierProduct& p : products) items << ListItem{p.name, p.prdId};
    // From here the combo shows a model other than productModel_; connectProductList compares the
    // two to keep both lists up to date.
    cmbPrd->setModel(new core::ListEntryModel(items, cmbPrd));
}

void FrmPurRetl::txtDueDays_Change() {
    if (followingDue_) return;
    // setDate fires dateChanged. Without the flag DTPDueDate_Change would write a number back into
    // the days box while the user is typing in it.
    followingDue_ = true;
    DTPDueDate->setDate(DueDateOf(DTPDate->date(), txtDueDays->text()));
    followingDue_ = false;
}

void FrmPurRetl::DTPDueDate_Change() {
    if (followingDue_) return;
    followingDue_ = true;
    txtDueDays->setText(QString::number(DueDaysOf(DTPDate->date(), DTPDueDate->date())));
    followingDue_ = false;
}

void FrmPurRetl::DTPDate_Validate() {
    // The date is fitted first because the due date is counted from it. The due days stay and the
    // due date moves, whatever date the user had picked for it.
    core::FitDateBox(DTPDate);
    txtDueDays_Change();
}

void FrmPurRetl::cmbServiceType_Validate() {
    intServiceType = ServiceTypeOf(cmbServiceType->currentText());
}

bool FrmPurRetl::cmbToLoc_Validate() {
    if (cmbToLoc->currentText().isEmpty()) {
        // A name deleted leaves no branch behind it for the save to take.
        cmbToLoc->setCurrentIndex(-1);
        cmbToLoc->setProperty("tag", QString());
        return true;
    }
    const qint64 chosen = core::ShownItemId(cmbToLoc);
    // A shown item is taken by its index; typed text is matched as a whole without regard to case,
    // so "main" finds "MAIN". No match gives index -1, hence id 0, and the location is refused.
    const int index = chosen > 0
                          ? cmbToLoc->currentIndex()
                          : cmbToLoc->findText(cmbToLoc->currentText(), Qt::MatchFixedString);
    const qint64 id = index < 0 ? 0 : cmbToLoc->itemData(index).toLongLong();
    if (id <= 0) {
        MsgBox(QStringLiteral("There is no Location with this name?"), platform::vbInformation,
               QStringLiteral("Information Message"));
        return false;
    }
    // saveHeader reads the location from the current index, so text matched by hand has to become
    // the selected item.
    cmbToLoc->setCurrentIndex(index);
    cmbToLoc->setProperty("tag", QString::number(id));
    return true;
}

}  // namespace purchase
