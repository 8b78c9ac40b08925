// The header fields of the purchase window: the party by code or name (a
// missing one added through the account master), due days and due date,
// the document date, the service type and the transfer location.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/form_helpers.h"
#include "core/ui/list_entry_model.h"
#include "platform/msgbox.h"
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

void warnParty(const db::Result& failure) {
    WarnStep(QString(), failure);
}

// Leaving a field runs its check; a refused value takes the focus back.
void onLeave(QLineEdit* box, QWidget* field, std::function<bool()> check,
             std::function<bool()> skipped) {
    QObject::connect(box, &QLineEdit::editingFinished, field, [=] {
        if (!skipped() && !check()) field->setFocus();
    });
}

}  // namespace

void FrmPurRetl::connectHeaderFields() {
    const auto skipped = [this] { return validationSkipped(); };
    onLeave(
        TxtParty, TxtParty, [this] { return TxtParty_Validate(); }, skipped);
    onLeave(
        CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); }, skipped);
    onLeave(
        cmbToLoc->lineEdit(), cmbToLoc, [this] { return cmbToLoc_Validate(); }, skipped);
    connect(txtDueDays, &QLineEdit::textChanged, this, &FrmPurRetl::txtDueDays_Change);
    connect(DTPDueDate, &QDateEdit::dateChanged, this, &FrmPurRetl::DTPDueDate_Change);
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (!validationSkipped()) DTPDate_Validate();
    });
    connect(cmbServiceType, &QComboBox::currentTextChanged, this,
            &FrmPurRetl::cmbServiceType_Validate);
    connectFieldKeys();
}

// In bar-code printing the product list is never narrowed.
bool FrmPurRetl::narrowsProducts() const {
    return intCurDocId != 203 && settings_.intPrdListOpt == 2;
}

bool FrmPurRetl::TxtParty_Validate() {
    const QString code = TxtParty->text();
    if (code.trimmed().isEmpty()) return true;
    db::Result read;
    lngPartyId = AccountByCode(core::ctx().intNewId, code, &read);
    if (!read) {
        warnParty(read);
        return true;
    }
    if (lngPartyId == 0) {
        MsgBox(kNoPartyCode);
        return false;
    }
    if (!IsPartyAccount(lngPartyId)) {
        MsgBox(kNoPartyCode);
        TxtParty->setProperty("tag", QString());
        CmbParty->setCurrentIndex(-1);
        CmbParty->setEditText(QString());
        return false;
    }
    TxtParty->setProperty("tag", QString::number(lngPartyId));
    selectParty(lngPartyId);
    return true;
}

// An account made since the list was filled joins the list.
void FrmPurRetl::selectParty(qint32 actId) {
    core::SelCboItem(CmbParty, actId, QString());
    if (actId <= 0 || CmbParty->currentData().toLongLong() == actId) return;
    const QString name = AccountName(actId);
    if (name.isEmpty()) return;
    addPartyToList(name, actId);
    core::SelCboItem(CmbParty, actId, QString());
}

bool FrmPurRetl::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        TxtParty->setProperty("tag", QString());
        return true;
    }
    db::Result read;
    lngPartyId = AccountByName(core::ctx().intNewId, name, &read);
    if (!read) {
        warnParty(read);
        return true;
    }
    if (lngPartyId > 0 && IsPartyAccount(lngPartyId)) {
        if (blnPartyAdded) addPartyToList(name.toUpper(), lngPartyId);
        blnPartyAdded = false;
        TxtParty->setText(AccountCode(lngPartyId));
        TxtParty->setProperty("tag", QString::number(lngPartyId));
        core::SelCboItem(CmbParty, lngPartyId, QString());
        if (narrowsProducts()) FillSupplierPrds(lngPartyId);
        return true;
    }
    if (lngPartyId > 0) {
        MsgBox(kNoPartyName);
        TxtParty->clear();
        TxtParty->setProperty("tag", QString());
        return false;
    }
    if (MsgBox(kNoPartyName + QStringLiteral("\n Do you want to add new one?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes) {
        blnPartyAdded = false;
        return false;
    }
    blnPartyAdded = true;
    AddPartyAccount(name);
    return false;
}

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
    cmbPrd->setModel(new core::ListEntryModel(items, cmbPrd));
}

void FrmPurRetl::txtDueDays_Change() {
    if (followingDue_) return;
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
    core::FitDateBox(DTPDate);
    txtDueDays_Change();
}

void FrmPurRetl::cmbServiceType_Validate() {
    intServiceType = ServiceTypeOf(cmbServiceType->currentText());
}

bool FrmPurRetl::cmbToLoc_Validate() {
    if (cmbToLoc->currentText().isEmpty()) {
        cmbToLoc->setProperty("tag", QString());
        return true;
    }
    const int index = cmbToLoc->findText(cmbToLoc->currentText(), Qt::MatchFixedString);
    const qint64 id = index < 0 ? 0 : cmbToLoc->itemData(index).toLongLong();
    if (id <= 0) {
        MsgBox(QStringLiteral("There is no Location with this name?"), platform::vbInformation,
               QStringLiteral("Information Message"));
        return false;
    }
    cmbToLoc->setCurrentIndex(index);
    cmbToLoc->setProperty("tag", QString::number(id));
    return true;
}

}  // namespace purchase
