/*
 * Builds and drives the widgets that product entry screens share, and moves their contents to and
 * from a ProductEntry. Control arrives through Qt signals and leave checks: leaving a part box
 * runs ValidatePart, which settles the part's id and recomposes the name, while choosing a main
 * group refills the sub groups and proposes a code. Members such as partId_ and subGroupId_ hold
 * the ids behind the widgets, so the two must change together. The widgets have to exist before
 * the guard, fill and show methods run, because these use the pointers directly. Saving ends in
 * saveWithGrids, which stops at the first refusal.
 */
#include "masters/products/product_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

#include "core/connections.h"
#include "core/context.h"
#include "core/product_creation.h"
#include "core/typed_numbers.h"
#include "masters/products/ProductGrids.h"
#include "masters/products/catalogue.h"
#include "masters/products/part_boxes.h"
#include "masters/products/part_lists.h"
#include "masters/products/product_entry.h"
#include "masters/products/product_master_rules.h"
#include "masters/products/product_record.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"

namespace products {

using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");

}  // namespace

// An item stored without data also gives 0, because an invalid QVariant converts to 0. The part
// boxes hold such items, so their ids come from partId_ instead.
qint32 SelectedId(const QComboBox* box) {
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

void RequeryProductLists() {
    core::SharedLists& shared = core::lists();
    for (platform::db::Recordset* rs : {&shared.rsPrd, &shared.rsPrd2, &shared.rsPrdTrim})
        if (rs->isOpen()) rs->requery();
}

// skipCheck is copied into each box's leave check and gets the 0-based index, while ValidatePart
// counts from 1: leaving cmbPrd3 calls skipCheck(2) and then ValidatePart(3). When skipCheck
// answers true, the check ends there and the name is not recomposed.
void ProductForm::buildPartBoxes(QWidget* box, QGridLayout* g, std::function<bool(int)> skipCheck) {
    for (int n = 0; n < 5; ++n) {
        lbl[n] = new QLabel(QStringLiteral("Part%1").arg(n + 1), box);
        lbl[n]->setObjectName(QStringLiteral("lbl%1").arg(n + 1));
        cmbPrd[n] = new QComboBox(box);
        cmbPrd[n]->setObjectName(QStringLiteral("cmbPrd%1").arg(n + 1));
        // lineEdit() is null until the box is editable, so this must come before the calls that
        // use it. NoInsert keeps Qt from adding typed text to the list by itself when Enter is
        // pressed.
        cmbPrd[n]->setEditable(true);
        cmbPrd[n]->setInsertPolicy(QComboBox::NoInsert);
        cmbPrd[n]->lineEdit()->setMaxLength(40);
        RefuseApostrophe(cmbPrd[n]->lineEdit());
        platform::DropDownOnFocus(cmbPrd[n]);
        // Checked as it is left, never while a part is typed.
        platform::ValidateOnLeave(cmbPrd[n], [this, n, skipCheck](Qt::FocusReason leftBy) {
            return skipCheck(n) || ValidatePart(n + 1, leftBy);
        });
        g->addWidget(lbl[n], 0, n);
        g->addWidget(cmbPrd[n], 1, n);
    }
}

void ProductForm::guardLevelsAndGroups() {
    // The whole text must match, so digits, dots and slashes pass in any order, as in 5/8, and a
    // minus sign does not. Text put in by setText() is not held to the validator.
    const QRegularExpression levelKeys(QStringLiteral("[./0-9]*"));
    for (QLineEdit* level : {TxtMinLvl, txtMaxLvl, TxtRecord})
        level->setValidator(new QRegularExpressionValidator(levelKeys, level));
    QObject::connect(txtMaxLvl, &QLineEdit::editingFinished, host_, [this] {
        // A level the reader refuses is refused by the save with its own box.
        if (core::ReadTypedNumber(TxtMinLvl->text()).value >
            core::ReadTypedNumber(txtMaxLvl->text()).value) {
            MsgBox(QStringLiteral("Maximum level can not be less than minimum level."),
                   platform::vbInformation, kValidation);
            txtMaxLvl->setFocus();
        }
    });
    // A group is taken as the user leaves its list, and at once when the
    // user picks one, so that the sub groups follow the main group shown; a
    // main group without sub groups is refused as its list is left.
    QObject::connect(cboMGroup, qOverload<int>(&QComboBox::activated), host_,
                     [this] { takeMainGroup(false); });
    // activated comes only from the user's own choice, not from setCurrentIndex(), so
    // takeMainGroup can select the first sub group without starting this slot.
    QObject::connect(CboGroup, qOverload<int>(&QComboBox::activated), host_,
                     [this] { ValidateSubGroup(); });
    platform::ValidateOnLeave(cboMGroup, [this] { return ValidateMainGroup(); });
    platform::ValidateOnLeave(CboGroup, [this] {
        ValidateSubGroup();
        return true;
    });
}

// lists may be at most 5, the size of the arrays. Labels without stored captions keep the text
// they have. Names are appended, so a second call on filled boxes would list them twice.
void ProductForm::fillPartLists(int lists) {
    PartCaptions captions;
    if (ReadPartCaptions(core::ctx().intNewId, &captions) && captions.found)
        for (int n = 0; n < lists; ++n) lbl[n]->setText(captions.caption[n]);
    for (int n = 0; n < lists; ++n) {
        QList<PartName> names;
        ListPartNames(n + 1, core::ctx().intNewId, &names);
        for (const PartName& part : names) cmbPrd[n]->addItem(part.name);
    }
}

void ProductForm::fillSubGroups(qint32 mainGroupId) {
    // Emptied first, so a main group without sub groups leaves a count of 0, which takeMainGroup
    // tests for.
    CboGroup->clear();
    QList<CatalogueMainGroup> catalogue;
    ReadCatalogue(core::ctx().intNewId, &catalogue);
    for (const CatalogueMainGroup& main : catalogue)
        if (main.id == mainGroupId)
            for (const CatalogueSubGroup& sub : main.subGroups) CboGroup->addItem(sub.name, sub.id);
}

void ProductForm::clearProductFields() {
    for (QLineEdit* text : {TxtName, txtSpec, txtCode, txtMaxLvl, TxtMinLvl, TxtRecord})
        text->clear();
    CboUnit->setCurrentIndex(-1);
    CboType->setCurrentIndex(-1);
    for (int n = 0; n < 5; ++n) {
        cmbPrd[n]->setEditText(QString());
        partId_[n] = 0;
    }
}

void ProductForm::showProductFields(const ProductEntry& stored) {
    TxtName->setText(stored.name);
    txtSpec->setText(stored.description);
    txtCode->setText(stored.code);
    txtMaxLvl->setText(stored.maxLevel);
    TxtMinLvl->setText(stored.minLevel);
    TxtRecord->setText(stored.reorder);
    CboType->setCurrentText(stored.typeCaption);
    ChEnbCtrl->setChecked(stored.numberControl);
    wasNumberControlled_ = stored.numberControl;
    for (int n = 0; n < 5; ++n) {
        partId_[n] = stored.partIds[n];
        cmbPrd[n]->setEditText(partId_[n] ? PartNameOf(n + 1, partId_[n]) : QString());
    }
}

void ProductForm::readProductFields(ProductEntry* entry) const {
    entry->description = txtSpec->text();
    entry->typeCaption = CboType->currentText();
    entry->code = txtCode->text();
    entry->prdGrpId = SelectedId(CboGroup);
    entry->unit1Id = SelectedId(CboUnit);
    entry->minLevel = TxtMinLvl->text();
    entry->maxLevel = txtMaxLvl->text();
    entry->reorder = TxtRecord->text();
    entry->numberControl = ChEnbCtrl->isChecked();
}

// Reads subGroupId_, so callers set that first. Whatever stood in txtCode is replaced.
void ProductForm::proposeCode() {
    txtCode->setText(NextPrdCode(subGroupId_));
}

void ProductForm::composeName() {
    QStringList parts;
    for (QComboBox* part : cmbPrd) parts << part->currentText();
    TxtName->setText(PrdNameFromParts(parts));
}

bool ProductForm::refuse(const EntryRefusal& refusal) {
    MsgBox(refusal.message, refusal.icon, refusal.title);
    // The control is looked up by its Qt object name below the host; when none matches, the focus
    // is not moved.
    if (QWidget* control = host_->findChild<QWidget*>(refusal.control)) control->setFocus();
    return false;
}

bool ProductForm::saveWithGrids(ProductEntry* entry) {
    // The grids are checked before their rows are copied into the entry, so a refusal here leaves
    // both the entry and the database untouched.
    if (!grids->ValidatePrdGrids()) return false;
    entry->fields = grids->ExtraRows();
    entry->suppliers = grids->SupplierRows();
    const core::WorkingContext& c = core::ctx();
    bool notBegun = false;
    bool codesKeptOldName = false;
    const platform::db::Result saved =
        SaveProductEntry(*entry, c.intNewId, c.intLocId, &notBegun, &codesKeptOldName);
    if (!TellProductSaveOutcome(saved, notBegun, codesKeptOldName)) return false;
    core::AddPrdToCbo(entry->prdId, entry->name);
    return true;
}

// n counts from 1, the arrays from 0. CheckPartBox gets the address of the part's id so that it
// can set it, and is told whether the box was left other than by the mouse. The name is recomposed
// even when the box is refused, so it follows the texts shown.
bool ProductForm::ValidatePart(int n, Qt::FocusReason leftBy) {
    const bool leave = CheckPartBox(n, cmbPrd[n - 1], lbl[n - 1]->text(), &partId_[n - 1],
                                    leftBy != Qt::MouseFocusReason);
    composeName();
    if (!leave) cmbPrd[n - 1]->setFocus();
    return leave;
}

bool ProductForm::ValidateMainGroup() {
    return takeMainGroup(true);
}

bool ProductForm::takeMainGroup(bool refuseAloud) {
    if (cboMGroup->currentIndex() < 0) return true;
    // The sub groups are refilled only when the main group's text differs from the last one
    // accepted, so leaving the list unchanged keeps the sub group the user has chosen.
    if (cboMGroup->currentText() != mainGroupName_) {
        fillSubGroups(SelectedId(cboMGroup));
        if (CboGroup->count() == 0) {
            if (refuseAloud) {
                MsgBox(QStringLiteral("There are no SubGroups under this group."),
                       platform::vbInformation, kValidation);
                cboMGroup->setFocus();
            }
            return false;
        }
        // Recorded only once sub groups were found. Picking a main group without any returns false
        // silently, and as the list is left the texts still differ, so the test runs again and
        // this time shows the box.
        mainGroupName_ = cboMGroup->currentText();
        CboGroup->setCurrentIndex(0);
        subGroupName_ = CboGroup->currentText();
    }
    if (CboGroup->currentIndex() >= 0) {
        subGroupId_ = SelectedId(CboGroup);
        proposeCode();
    }
    return true;
}

void ProductForm::ValidateSubGroup() {
    if (CboGroup->currentIndex() < 0) return;
    // The id is taken before the texts are compared, so it follows the list even when no new code
    // is proposed. Choosing the same sub group again keeps the code in txtCode unless
    // proposeOnEverySubGroup_ is set.
    subGroupId_ = SelectedId(CboGroup);
    if (!proposeOnEverySubGroup_ && CboGroup->currentText() == subGroupName_) return;
    subGroupName_ = CboGroup->currentText();
    proposeCode();
}

}  // namespace products
