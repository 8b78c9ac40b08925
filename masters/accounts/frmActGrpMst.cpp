/*
 * Drives the account group screen as a form of three states: Idle with nothing shown, Shown with a
 * group read from the database, and Entry while the fields are open. New leads from Idle to Entry
 * and Edit from Shown to Entry, while blnNew tells SaveGroup which of the two it is handling.
 * Search rereads the chosen group by its id before showing it. A completed save or delete and a
 * cancel all end in ResetForm, which must leave the fields, the type list and blnNew ready for the
 * next group. Checks and database work sit in free functions; the screen turns their outcomes into
 * messages and focus.
 */
#include "masters/accounts/frmActGrpMst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/name_checks.h"
#include "masters/accounts/frmSrchActGrp.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace account_masters {

using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation message");
// Groups up to this id come with the program.
constexpr qint32 kLastReservedGroup = 30;

// Returns the same pointer with its own type, so a control can be created, named and assigned to
// its member in one expression. Ownership stays with the parent given to the constructor.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

// The controls must exist before ResetForm touches them. ResetForm also runs safely ahead of
// fillTypes, because its trimming loop has nothing to remove from an empty type list.
frmActGrpMst::frmActGrpMst(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmActGrpMst"));
    setWindowTitle(QStringLiteral("Account Group Master"));
    buildControls();
    ResetForm();
    fillTypes();
}

void frmActGrpMst::buildControls() {
    lblId = named(new QLabel(this), "lblId");
    txtGrpName = named(new QLineEdit(this), "txtGrpName");
    txtGrpCode = named(new QLineEdit(this), "txtGrpCode");
    cmbGrpType = named(new QComboBox(this), "cmbGrpType");
    chkPNL = named(new QCheckBox(QStringLiteral("This is trading account Group"), this), "chkPNL");
    auto* fields = new QGridLayout;
    const QList<std::pair<const char*, QWidget*>> rows{{"Id", lblId},
                                                       {"Group Name", txtGrpName},
                                                       {"Group Code", txtGrpCode},
                                                       {"Group Type", cmbGrpType}};
    for (int r = 0; r < rows.size(); ++r) {
        fields->addWidget(new QLabel(QLatin1String(rows[r].first), this), r, 0);
        fields->addWidget(rows[r].second, r, 1);
    }
    // The four labelled rows take grid rows 0 to 3, so rows.size() puts the check box on row 4,
    // under the input column.
    fields->addWidget(chkPNL, rows.size(), 1);
    auto* buttons = new QHBoxLayout;
    // Holds the addresses of the button members, since the loop below creates each button and
    // stores it through that pointer. The connect calls therefore have to come after the loop.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> captions[] = {
        {&cmdNew, {"cmdNew", "&New"}},          {&cmdEdit, {"cmdEdit", "&Edit"}},
        {&cmdDelete, {"cmdDelete", "&Delete"}}, {&cmdSrch, {"cmdSrch", "Sea&rch"}},
        {&cmdSave, {"cmdSave", "&Save"}},       {&cmdCancel, {"cmdCancel", "&Cancel"}},
        {&cmdClose, {"cmdClose", "C&lose"}}};
    for (const auto& [member, names] : captions) {
        *member = named(new QPushButton(QLatin1String(names.second), this), names.first);
        (*member)->setAutoDefault(false);
        buttons->addWidget(*member);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(cmdNew, &QPushButton::clicked, this, &frmActGrpMst::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmActGrpMst::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmActGrpMst::cmdDelete_Click);
    connect(cmdSrch, &QPushButton::clicked, this, &frmActGrpMst::cmdSrch_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmActGrpMst::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmActGrpMst::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmActGrpMst::cmdClose_Click);
    platform::InstallEnterAsTab(this);
    platform::DropDownOnFocus(cmbGrpType);
    platform::SetTwipsGeometry(this, 2000, 500, 6240, 3945);
}

// Captions and codes are parallel lists: entry i shows captions[i] and carries codes[i] as its
// data, which is what gets saved. Both must have the same length, as ResetForm measures the
// standard list by the codes alone.
void frmActGrpMst::fillTypes() {
    const QStringList captions = GroupTypeCaptions();
    const QStringList codes = GroupTypeCodes();
    for (int i = 0; i < captions.size(); ++i) cmbGrpType->addItem(captions[i], codes[i]);
    // Qt selects the first entry when items are added to an empty combo box, so the selection is
    // taken back to none here.
    cmbGrpType->setCurrentIndex(-1);
}

// Sets the buttons only; the fields are switched separately by setInputs, so a move to Entry needs
// both calls. For example, Entry leaves Save, Cancel and Close enabled, while Shown leaves Edit,
// Delete, Search, Cancel and Close.
void frmActGrpMst::setState(State state) {
    cmdNew->setEnabled(state == Idle);
    cmdEdit->setEnabled(state == Shown);
    cmdDelete->setEnabled(state == Shown);
    cmdSrch->setEnabled(state != Entry);
    cmdSave->setEnabled(state == Entry);
    cmdCancel->setEnabled(state != Idle);
    cmdClose->setEnabled(true);
}

void frmActGrpMst::setInputs(bool enabled) {
    for (QWidget* input : {static_cast<QWidget*>(txtGrpName), static_cast<QWidget*>(txtGrpCode),
                           static_cast<QWidget*>(cmbGrpType), static_cast<QWidget*>(chkPNL)})
        input->setEnabled(enabled);
}

void frmActGrpMst::ResetForm() {
    setState(Idle);
    chkPNL->setChecked(false);
    txtGrpName->clear();
    txtGrpCode->clear();
    lblId->clear();
    // A type outside the list that a group showed leaves with it.
    while (cmbGrpType->count() > GroupTypeCodes().size())
        cmbGrpType->removeItem(cmbGrpType->count() - 1);
    // Comes after the trimming, because removing the selected extra entry makes Qt move the
    // selection to a neighbour.
    cmbGrpType->setCurrentIndex(-1);
    setInputs(false);
    blnNew = false;
}

// The fields are enabled before the focus is set, since Qt ignores setFocus on a disabled widget.
void frmActGrpMst::cmdNew_Click() {
    blnNew = true;
    setInputs(true);
    setState(Entry);
    lblId->setText(QString::number(NextGroupId()));
    txtGrpName->setFocus();
}

// The search dialog works on this screen's own controls, and the choice is read back from lblId
// once the inner block has destroyed the dialog. An empty id means nothing to show, and the state
// stays as it was.
void frmActGrpMst::cmdSrch_Click() {
    {
        frmSrchActGrp search({lblId, txtGrpName, txtGrpCode}, this);
        search.ShowModal();
    }
    if (lblId->text().isEmpty()) return;
    GroupRecord group;
    bool found = false;
    // Only the id is relied on here; the record is read afresh, so a group deleted in the meantime
    // is told apart from a failed read.
    if (const auto read = LoadGroup(lblId->text().toInt(), &group, &found); !read) {
        reportFailure(QStringLiteral("(Displaying) "), read.error());
        lblId->clear();
    } else if (!found) {
        MsgBox(
            QStringLiteral("Some body else might have deleted this record.\rPlease search once "
                           "again"));
        lblId->clear();
    } else {
        showGroup(group);
    }
    setState(Shown);
}

void frmActGrpMst::showGroup(const GroupRecord& group) {
    txtGrpName->setText(group.name);
    txtGrpCode->setText(group.code);
    selectType(group.type);
    chkPNL->setChecked(group.trading);
}

// A stored type the list does not offer ("PRTY", "PERS") shows as an entry
// of its own, so that a save keeps it unless another type is picked.
void frmActGrpMst::selectType(const QString& code) {
    if (code.isEmpty()) {
        cmbGrpType->setCurrentIndex(-1);
        return;
    }
    // findData compares the stored codes, not the captions, and is case-sensitive. A code
    // differing only in case therefore gets an entry of its own at the end, where ResetForm trims
    // it.
    int index = cmbGrpType->findData(code);
    if (index < 0) {
        cmbGrpType->addItem(code, code);
        index = cmbGrpType->count() - 1;
    }
    cmbGrpType->setCurrentIndex(index);
}

void frmActGrpMst::cmdEdit_Click() {
    // Only a notice: editing goes on after it. Group 30 brings it up, group 31 does not.
    if (lblId->text().toInt() <= kLastReservedGroup)
        MsgBox(QStringLiteral("This is reserved group name, be carefull to modify this."),
               platform::vbInformation, QStringLiteral("Informative message"));
    setInputs(true);
    setState(Entry);
    txtGrpName->setFocus();
}

GroupRecord frmActGrpMst::groupOfScreen() const {
    GroupRecord g;
    g.grpId = lblId->text().toInt();
    g.name = txtGrpName->text();
    g.code = txtGrpCode->text();
    // The type is taken from the entry's data, not its caption; no selection gives an empty type.
    g.type = cmbGrpType->currentIndex() < 0 ? QString() : cmbGrpType->currentData().toString();
    g.trading = chkPNL->isChecked();
    return g;
}

// Returns true when the save must stop, after telling the user why and moving the focus. Cases
// that return set their own focus, and those that break go on to the group name. A new GroupCheck
// value needs a case here, or it would stop the save without any message.
bool frmActGrpMst::refuse(GroupCheck check) {
    switch (check) {
        case GroupCheck::Ok:
            return false;
        case GroupCheck::NoName:
            MsgBox(QStringLiteral("Please enter Account group name"), platform::vbInformation,
                   kValidation);
            break;
        case GroupCheck::NameHasControl:
            MsgBox(core::ControlCharacterRefusal(QStringLiteral("Group name")),
                   platform::vbInformation, kValidation);
            break;
        case GroupCheck::CodeHasControl:
            MsgBox(core::ControlCharacterRefusal(QStringLiteral("Group code")),
                   platform::vbInformation, kValidation);
            txtGrpCode->setFocus();
            return true;
        case GroupCheck::NameTaken:
            MsgBox(QStringLiteral("This group name already exists."), platform::vbInformation,
                   kValidation);
            break;
        case GroupCheck::CodeTaken:
            MsgBox(QStringLiteral("This group Code already exists."), platform::vbInformation,
                   kValidation);
            break;
        case GroupCheck::NoType:
            MsgBox(QStringLiteral("Please select the Group Type."), platform::vbInformation,
                   QStringLiteral("validation message"));
            cmbGrpType->setFocus();
            return true;
    }
    txtGrpName->setFocus();
    return true;
}

void frmActGrpMst::cmdSave_Click() {
    GroupRecord group = groupOfScreen();
    const core::WorkingContext& c = core::ctx();
    if (refuse(CheckGroup(group, c.intNewId))) return;
    // SaveGroup can report a check of its own even though CheckGroup has just passed, so its check
    // is looked at before its database result. Either refusal leaves the screen in Entry with the
    // typed values intact.
    const GroupSaveOutcome outcome = SaveGroup(group, blnNew, {c.intNewId, c.intOldId, c.intLocId});
    if (outcome.check != GroupCheck::Ok) {
        refuse(outcome.check);
        return;
    }
    if (!outcome.result) {
        reportFailure(QStringLiteral("(Saving) "), outcome.result.error());
        return;
    }
    ResetForm();
}

// The checks run from the group's accounts to the reserved range to the confirmation, so a
// reserved group with accounts hears only about the accounts. Ids up to 30 stop at the second
// check; 31 is the first that can reach the question.
void frmActGrpMst::cmdDelete_Click() {
    const qint32 grpId = lblId->text().toInt();
    if (GroupHasAccounts(grpId)) {
        MsgBox(QStringLiteral("There are some accounts under this group, therefore it can not be "
                              "deleted."),
               platform::vbInformation, kValidation);
        return;
    }
    if (grpId <= kLastReservedGroup) {
        MsgBox(QStringLiteral("Upto 30 are reserved groups names, and can not be deleted."),
               platform::vbInformation, QStringLiteral("Information"));
        return;
    }
    // The second button, No, is the default, so pressing Enter without reading does not delete.
    if (MsgBox(QStringLiteral("Are you sure you want to delete?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Warning")) != platform::vbYes)
        return;
    bool gone = false;
    if (const auto deleted = DeleteGroup(grpId, &gone); !deleted) {
        reportFailure(QStringLiteral("(Deleting) "), deleted.error());
        return;
    }
    // A group already deleted elsewhere is not a failure: the user is told, and the form is
    // cleared just as after a normal delete.
    if (gone)
        MsgBox(QStringLiteral("Some body else has deleted this record.\rPlease search again."));
    ResetForm();
}

// The tag brings its own trailing space; description, number and source follow, separated by
// spaces. A failed save with number 5 reads "(Saving) ", the description, then 5 and the source.
void frmActGrpMst::reportFailure(const QString& tag, const platform::db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbInformation, QStringLiteral("Information message"));
}

void frmActGrpMst::cmdCancel_Click() {
    // The reset has to come first: New is disabled outside Idle and could not take the focus.
    ResetForm();
    cmdNew->setFocus();
}

void frmActGrpMst::cmdClose_Click() {
    closeScreen();
}

// Inside an MDI area the direct parent is the sub window framing this widget, so the frame is what
// gets closed; otherwise the widget closes itself.
void frmActGrpMst::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace account_masters
