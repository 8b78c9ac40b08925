#include "masters/products/FrmMGroupAddMaster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "masters/products/group_codes.h"
#include "masters/products/group_dialog_boxes.h"
#include "masters/products/group_records.h"
#include "masters/products/text_boxes.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace {

FrmMGroupAddMaster::Responder& heldResponder() {
    static FrmMGroupAddMaster::Responder answer;
    return answer;
}

}  // namespace

FrmMGroupAddMaster::FrmMGroupAddMaster(bool blnAdd, qint32 intId, QWidget* parent)
    : QDialog(parent), blnAdd_(blnAdd), intId_(intId) {
    buildControls();
    if (blnAdd_)
        txtCode->setText(NextMainGroupCode(core::ctx().intNewId));
    else
        TxtNameChange();
}

void FrmMGroupAddMaster::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void FrmMGroupAddMaster::buildControls() {
    setObjectName(QStringLiteral("FrmMGroupAddMaster"));
    setWindowTitle(QStringLiteral("Add/Edit Main Group Master"));
    setModal(true);
    lblName = new QLabel(QStringLiteral("Name"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    TxtName = new QLineEdit(this);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setMaxLength(100);
    lblCode = new QLabel(QStringLiteral("Code"), this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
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
    SelectAllOnEntry(TxtRemark);

    auto* fields = new QGridLayout;
    fields->addWidget(lblName, 0, 0);
    fields->addWidget(TxtName, 0, 1);
    fields->addWidget(lblCode, 1, 0);
    fields->addWidget(txtCode, 1, 1);
    fields->addWidget(lblRmk, 2, 0, Qt::AlignTop);
    fields->addWidget(TxtRemark, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setTabOrder(TxtName, txtCode);
    setTabOrder(txtCode, TxtRemark);
    setTabOrder(TxtRemark, CmdSave);
    setTabOrder(CmdSave, CmdCancel);

    connect(CmdSave, &QPushButton::clicked, this, &FrmMGroupAddMaster::Save_Click);
    // Cancel is the window's cancel button: Esc presses it.
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { blnAddOk = false; });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2100, 2000, 5670, 3285);
}

void FrmMGroupAddMaster::TxtNameChange() {
    const auto group = ReadMainGroup(intId_);
    TxtName->setText(group ? group->name : QString());
    txtCode->setText(group ? group->code : QString());
    TxtRemark->setPlainText(group ? group->remark : QString());
}

void FrmMGroupAddMaster::Save_Click() {
    MainGroup group{blnAdd_ ? 0 : intId_, TxtName->text(), txtCode->text(),
                    TxtRemark->toPlainText()};
    const core::WorkingContext& c = core::ctx();
    switch (CheckMainGroup(group, c.intNewId)) {
        case GroupFault::EmptyName:
            TellGroupFault(QStringLiteral("Please enter Main Group name"), TxtName);
            return;
        case GroupFault::NameUsed:
            TellGroupFault(QStringLiteral("This name already exists."), TxtName);
            return;
        case GroupFault::CodeUsed:
            TellGroupFault(QStringLiteral("This Code already exists."), txtCode);
            return;
        default:
            break;
    }
    if (const auto saved = SaveMainGroup(group, c.intNewId, c.intLocId); !saved) {
        TellGroupSaveFailure(saved.error());
        return;
    }
    blnAddOk = true;
    accept();
}

bool FrmMGroupAddMaster::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
    return blnAddOk;
}

}  // namespace products
