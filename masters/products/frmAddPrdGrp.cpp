/*
 * Dialog that adds or edits a sub group under a main group picked from a combo box. The
 * constructor puts the combo into the shared frame and fills it, then loads the stored sub group
 * or proposes a code for a new one. Saving gathers the boxes into a SubGroup, stops if the check
 * finds a fault, and otherwise hands the outcome of the write to finishSave.
 */
#include "masters/products/frmAddPrdGrp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/dialog_responder.h"
#include "masters/products/group_codes.h"
#include "platform/ui/enter_tab.h"

namespace products {

frmAddPrdGrp::frmAddPrdGrp(bool blnAdd, qint32 intId, qint32 mainGroupId, QWidget* parent)
    : GroupDialogFrame({.objectName = "frmAddPrdGrp",
                        .title = "Add/Edit Product Group Master",
                        .geometry = QRect(3000, 3000, 5670, 3285)},
                       blnAdd, intId, parent) {
    CboGroup = new QComboBox(this);
    CboGroup->setObjectName(QStringLiteral("CboGroup"));
    platform::DropDownOnFocus(CboGroup);
    lblGroup = addMiddleRow(QStringLiteral("Group"), "lblGroup", CboGroup);
    // Must come before TxtDisplay and the preselection below, as both find their main group by the
    // id stored with each item.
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
    core::DialogResponder<frmAddPrdGrp>::set(std::move(answer));
}

void frmAddPrdGrp::fillMainGroups() {
    CboGroup->clear();
    for (const MainGroup& main : ReadMainGroups(core::ctx().intNewId))
        CboGroup->addItem(main.name, main.id);
    // QComboBox selects the first item added to an empty box by itself; this undoes it, so no
    // group counts as chosen by accident.
    CboGroup->setCurrentIndex(-1);
}

void frmAddPrdGrp::TxtDisplay() {
    const auto group = ReadSubGroup(intId_);
    // When the sub group cannot be read, the boxes stay empty and no main group is selected.
    if (!group) return;
    CboGroup->setCurrentIndex(CboGroup->findData(group->mainGroupId));
    TxtName->setText(group->name);
    txtCode->setText(group->code);
    TxtRemark->setPlainText(group->remark);
}

void frmAddPrdGrp::save() {
    const int chosen = CboGroup->currentIndex();
    // A new sub group goes out with id 0, and a combo without a choice gives main group 0.
    SubGroup group{blnAdd_ ? 0 : intId_,
                   chosen < 0 ? 0 : static_cast<qint32>(core::NumVal(CboGroup->itemData(chosen))),
                   TxtName->text(), txtCode->text(), TxtRemark->toPlainText()};
    const core::WorkingContext& c = core::ctx();
    if (refuseFault(CheckSubGroup(group, c.intNewId),
                    QStringLiteral("Please enter Product Group name"),
                    QStringLiteral("This code already exists."), CboGroup))
        return;
    finishSave(SaveSubGroup(group, c.intNewId, c.intLocId));
}

bool frmAddPrdGrp::ShowModal() {
    core::DialogResponder<frmAddPrdGrp>::run(*this);
    return blnAddOk;
}

}  // namespace products
