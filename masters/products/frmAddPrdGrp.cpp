#include "masters/products/frmAddPrdGrp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "masters/products/group_codes.h"
#include "masters/products/group_dialog_boxes.h"
#include "masters/products/group_records.h"
#include "masters/products/text_boxes.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace {

frmAddPrdGrp::Responder& heldResponder() {
    static frmAddPrdGrp::Responder answer;
    return answer;
}

}  // namespace

frmAddPrdGrp::frmAddPrdGrp(bool blnAdd, qint32 intId, qint32 mainGroupId, QWidget* parent)
    : QDialog(parent), blnAdd_(blnAdd), intId_(intId) {
    buildControls();
    fillMainGroups();
    if (!blnAdd_) {
        TxtDisplay();
        return;
    }
    CboGroup->setCurrentIndex(CboGroup->findData(mainGroupId));
    const auto main = ReadMainGroup(mainGroupId);
    // The proposal is made once: choosing another main group keeps it.
    txtCode->setText(NextSubGroupCode(main ? main->code : QString(), core::ctx().intNewId));
}

void frmAddPrdGrp::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmAddPrdGrp::buildControls() {
    setObjectName(QStringLiteral("frmAddPrdGrp"));
    setWindowTitle(QStringLiteral("Add/Edit Product Group Master"));
    setModal(true);
    lblName = new QLabel(QStringLiteral("Name"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    TxtName = new QLineEdit(this);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    lblCode = new QLabel(QStringLiteral("Code"), this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    lblGroup = new QLabel(QStringLiteral("Group"), this);
    lblGroup->setObjectName(QStringLiteral("lblGroup"));
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    lblRmk = new QLabel(QStringLiteral("Remarks"), this);
    lblRmk->setObjectName(QStringLiteral("lblRmk"));
    TxtRemark = new QPlainTextEdit(this);
    TxtRemark->setObjectName(QStringLiteral("TxtRemark"));
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdSave->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);
    RefuseApostrophe(TxtName);
    RefuseApostrophe(txtCode);
    platform::DropDownOnFocus(CboGroup);

    auto* fields = new QGridLayout;
    fields->addWidget(lblName, 0, 0);
    fields->addWidget(TxtName, 0, 1);
    fields->addWidget(lblCode, 1, 0);
    fields->addWidget(txtCode, 1, 1);
    fields->addWidget(lblGroup, 2, 0);
    fields->addWidget(CboGroup, 2, 1);
    fields->addWidget(lblRmk, 3, 0, Qt::AlignTop);
    fields->addWidget(TxtRemark, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setTabOrder(TxtName, txtCode);
    setTabOrder(txtCode, CboGroup);
    setTabOrder(CboGroup, TxtRemark);
    setTabOrder(TxtRemark, CmdSave);
    setTabOrder(CmdSave, CmdCancel);

    connect(CmdSave, &QPushButton::clicked, this, &frmAddPrdGrp::Save_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { blnAddOk = false; });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 3000, 5670, 3285);
}

void frmAddPrdGrp::fillMainGroups() {
    CboGroup->clear();
    for (const MainGroup& main : ReadMainGroups(core::ctx().intNewId))
        CboGroup->addItem(main.name, main.id);
    CboGroup->setCurrentIndex(-1);
}

void frmAddPrdGrp::TxtDisplay() {
    const auto group = ReadSubGroup(intId_);
    if (!group) return;
    CboGroup->setCurrentIndex(CboGroup->findData(group->mainGroupId));
    TxtName->setText(group->name);
    txtCode->setText(group->code);
    TxtRemark->setPlainText(group->remark);
}

void frmAddPrdGrp::Save_Click() {
    const int chosen = CboGroup->currentIndex();
    SubGroup group{blnAdd_ ? 0 : intId_,
                   chosen < 0 ? 0 : static_cast<qint32>(core::NumVal(CboGroup->itemData(chosen))),
                   TxtName->text(), txtCode->text(), TxtRemark->toPlainText()};
    const core::WorkingContext& c = core::ctx();
    switch (CheckSubGroup(group, c.intNewId)) {
        case GroupFault::EmptyName:
            TellGroupFault(QStringLiteral("Please enter Product Group name"), TxtName);
            return;
        case GroupFault::NameUsed:
            TellGroupFault(QStringLiteral("This name already exists."), TxtName);
            return;
        case GroupFault::CodeUsed:
            TellGroupFault(QStringLiteral("This code already exists."), txtCode);
            return;
        case GroupFault::NoMainGroup:
            TellGroupFault(QStringLiteral("Please select group."), CboGroup);
            return;
        case GroupFault::None:
            break;
    }
    if (const auto saved = SaveSubGroup(group, c.intNewId, c.intLocId); !saved) {
        TellGroupSaveFailure(saved.error());
        return;
    }
    blnAddOk = true;
    accept();
}

bool frmAddPrdGrp::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
    return blnAddOk;
}

}  // namespace products
