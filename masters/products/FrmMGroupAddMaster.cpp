/*
 * Adds or changes a main group in a dialog whose fields come from GroupDialogFrame. The
 * constructor proposes a code for a new group or loads the stored one; save checks the entered
 * values and writes them, and blnAddOk is what ShowModal returns.
 */
#include "masters/products/FrmMGroupAddMaster.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/context.h"
#include "core/ui/dialog_responder.h"
#include "masters/products/group_codes.h"

namespace products {

FrmMGroupAddMaster::FrmMGroupAddMaster(bool blnAdd, qint32 intId, QWidget* parent)
    : GroupDialogFrame({.objectName = "FrmMGroupAddMaster",
                        .title = "Add/Edit Main Group Master",
                        .geometry = QRect(2100, 2000, 5670, 3285),
                        .nameLength = 100,
                        .selectRemarkOnEntry = true},
                       blnAdd, intId, parent) {
    if (blnAdd_)
        txtCode->setText(NextMainGroupCode(core::ctx().intNewId));
    else
        TxtNameChange();
}

void FrmMGroupAddMaster::setResponder(Responder answer) {
    core::DialogResponder<FrmMGroupAddMaster>::set(std::move(answer));
}

void FrmMGroupAddMaster::TxtNameChange() {
    // If no group is found under the id, all three fields are emptied.
    const auto group = ReadMainGroup(intId_);
    TxtName->setText(group ? group->name : QString());
    txtCode->setText(group ? group->code : QString());
    TxtRemark->setPlainText(group ? group->remark : QString());
}

void FrmMGroupAddMaster::save() {
    // Id 0 goes with a new group, whatever id the dialog was opened with.
    MainGroup group{blnAdd_ ? 0 : intId_, TxtName->text(), txtCode->text(),
                    TxtRemark->toPlainText()};
    const core::WorkingContext& c = core::ctx();
    // The check comes before the write: when refuseFault reports a fault, nothing is saved.
    if (refuseFault(CheckMainGroup(group, c.intNewId),
                    QStringLiteral("Please enter Main Group name"),
                    QStringLiteral("This Code already exists.")))
        return;
    finishSave(SaveMainGroup(group, c.intNewId, c.intLocId));
}

bool FrmMGroupAddMaster::ShowModal() {
    core::DialogResponder<FrmMGroupAddMaster>::run(*this);
    return blnAddOk;
}

}  // namespace products
