/*
 * Asks for a product group in a modal dialog that is kept between uses, and answers with the
 * group's id. PickProductGroup gets the one instance, loads it for the company, lets the user or
 * the installed responder act, and reads the selected entry. loadedFor_ carries the state from
 * call to call: OK leaves it set, so the list and the choice survive, while closing or rejecting
 * zeroes it through Unload, which PickProductGroup takes as the sign to load again.
 */
#include "core/ui/frmQASelPrdGrp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/product_creation.h"
#include "core/product_groups.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace core {

namespace db = platform::db;

namespace {

frmQASelPrdGrp::Responder& responder() {
    static frmQASelPrdGrp::Responder answer;
    return answer;
}

QPointer<frmQASelPrdGrp>& keptInstance() {
    static QPointer<frmQASelPrdGrp> dialog;
    return dialog;
}

}  // namespace

frmQASelPrdGrp::frmQASelPrdGrp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmQASelPrdGrp"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Select product sub group for newly added product."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(CboGroup);
    layout->addLayout(buttons);

    platform::InstallEnterAsTab(this);
    platform::DropDownOnFocus(CboGroup);
    // OK only hides the dialog; the list and the choice stay for the next use.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    platform::SetTwipsGeometry(this, 3000, 3000, 5000, 1800);
}

void frmQASelPrdGrp::Form_Load(qint16 newId) {
    // The id must be above 0 because 0 marks an unloaded dialog; without that test a call with 0
    // on a fresh dialog would return with nothing read.
    if (loadedFor_ == newId && newId > 0) return;
    CboGroup->clear();
    loadedFor_ = newId;
    for (const ProductGroup& group : ReadProductGroups(newId))
        CboGroup->addItem(group.name, group.id);
    // A company without groups has nothing to select; the caller then gets 0.
    CboGroup->setCurrentIndex(CboGroup->count() > 0 ? 0 : -1);
}

void frmQASelPrdGrp::Unload() {
    loadedFor_ = 0;
    CboGroup->clear();
}

qint32 frmQASelPrdGrp::SelectedGroupId() const {
    const int index = CboGroup->currentIndex();
    return index < 0 ? 0 : static_cast<qint32>(NumVal(CboGroup->itemData(index)));
}

frmQASelPrdGrp* frmQASelPrdGrp::Instance() {
    if (!keptInstance()) keptInstance() = new frmQASelPrdGrp;
    return keptInstance();
}

void frmQASelPrdGrp::DeleteInstance() {
    // The QPointer turns null with the deletion, so Instance makes a new dialog the next time;
    // when none is kept, nothing happens.
    delete keptInstance().data();
}

void frmQASelPrdGrp::setResponder(Responder answer) {
    responder() = std::move(answer);
}

// QDialog's own close handling rejects only a visible dialog, so when a responder closes the
// hidden one the list is forgotten here. For a visible one Unload runs twice, which changes
// nothing more.
void frmQASelPrdGrp::closeEvent(QCloseEvent* event) {
    Unload();
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the list is forgotten here too.
void frmQASelPrdGrp::reject() {
    Unload();
    QDialog::reject();
}

qint32 PickProductGroup(qint16 newId, const QString& /*cn*/) {
    // The caller's connection is always the masters connection, which the
    // dialog reads itself.
    frmQASelPrdGrp* dialog = frmQASelPrdGrp::Instance();
    // For the same company again this returns at once, leaving the last choice selected.
    dialog->Form_Load(newId);
    if (responder())
        responder()(*dialog);
    else
        dialog->exec();
    // Closed without OK: read afresh, and the first group by name is taken.
    if (!dialog->IsLoaded()) dialog->Form_Load(newId);
    return dialog->SelectedGroupId();
}

void InstallProductGroupDialog() {
    SetProductGroupPicker(PickProductGroup);
}

}  // namespace core
