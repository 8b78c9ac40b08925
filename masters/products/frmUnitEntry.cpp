/*
 * Adds a unit or changes an existing one. The constructor builds the controls and then loads the
 * unit into them, an order that matters because Form_Load writes straight to the boxes. Saving
 * checks the name, the short name and the factor in turn, stops at the first that fails, and
 * closes the dialog only once the unit is stored.
 */
#include "masters/products/frmUnitEntry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/typed_numbers.h"
#include "masters/products/text_boxes.h"
#include "masters/products/unit_records.h"
#include "platform/vb_format.h"

namespace products {

namespace {

QLineEdit* newBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

frmUnitEntry::frmUnitEntry(const QString& unitId, QWidget* parent)
    : EntryDialogFrame({.objectName = "frmUnitEntry",
                        .title = "Add/Edit Unit Entry",
                        .idLabelName = "lblUnit1Id",
                        .geometry = QRect(3200, 3500, 5520, 2685)},
                       parent) {
    buildControls();
    Form_Load(unitId);
}

void frmUnitEntry::buildControls() {
    lblUnit1Id = idLabel();
    txtUnit[0] = newBox(this, QStringLiteral("txtUnit(0)"));
    txtUnit[0]->setMaxLength(50);
    txtUnit[1] = newBox(this, QStringLiteral("txtUnit(1)"));
    cboUnit2 = new QComboBox(this);
    cboUnit2->setObjectName(QStringLiteral("cboUnit2"));
    txtConv = newBox(this, QStringLiteral("txtConv(2)"));
    addRow(QStringLiteral("Unit Name :"), txtUnit[0]);
    addRow(QStringLiteral("Unit's Short Name :"), txtUnit[1]);
    addRow(QStringLiteral("Second unit"), cboUnit2);
    addRow(QStringLiteral("Conversion factor"), txtConv);
    for (int i = 0; i < 2; ++i) {
        RefuseApostrophe(txtUnit[i]);
        SelectAllOnEntry(txtUnit[i]);
        // The index is captured by value because the check runs long after this loop has ended.
        checkOnLeaving(txtUnit[i], [this, i] { CheckTaken(i); });
    }
    setFirstBox(txtUnit[0]);
}

void frmUnitEntry::Form_Load(const QString& unitId) {
    lblUnit1Id->setText(unitId);
    // A new unit stops here with an empty second-unit list, so save stores 0 as its second unit.
    if (unitId.isEmpty()) return;
    UnitRow row;
    bool found = false;
    if (const auto read = ReadUnit(unitId.toInt(), &row, &found); !read) {
        showFailure(QStringLiteral("(Reading) "), read.error());
        return;
    }
    QList<UnitRow> units;
    // A failed listing is reported but does not stop the load: the unit's own fields are still
    // filled below.
    if (const auto listed = ListUnits(&units); !listed)
        showFailure(QStringLiteral("(Reading) "), listed.error());
    for (const UnitRow& unit : units) cboUnit2->addItem(unit.unitSName, unit.unitId);
    // The combo shows short names but carries the UnitId as item data, so the stored id is looked
    // up there: an id held by the third item gives index 2. The explicit -1 is needed because a
    // combo box selects its first item by itself once filled, which would show a second unit the
    // record does not have.
    cboUnit2->setCurrentIndex(row.unit2Id > 0 ? cboUnit2->findData(row.unit2Id) : -1);
    if (!found) return;
    txtUnit[0]->setText(row.unitName);
    txtUnit[1]->setText(row.unitSName);
    // In VB, Str keeps a leading space for the sign of a non-negative number, so 12 reads " 12";
    // trimming removes it.
    txtConv->setText(platform::vb::Str(row.unitConv).trimmed());
}

// A name another unit has is refused and emptied.
bool frmUnitEntry::CheckTaken(int index) {
    const UnitField field = index == 0 ? UnitField::Name : UnitField::ShortName;
    return checkFree(
        txtUnit[index],
        [this, field, index](bool* taken) {
            return IsUnitNameTaken(field, txtUnit[index]->text(), editedId(), taken);
        },
        index == 0 ? QStringLiteral("Unit Name already exist")
                   : QStringLiteral("Unit's Short Name already exist"));
}

void frmUnitEntry::save() {
    if (txtUnit[0]->text().isEmpty()) {
        refuse(QStringLiteral("Enter Unit Name."), txtUnit[0]);
        return;
    }
    // Checked again here although leaving the box checks it too, so saving does not depend on the
    // box having been left.
    if (!CheckTaken(0)) return;
    if (txtUnit[1]->text().isEmpty()) {
        refuse(QStringLiteral("Enter Unit's Short Name."), txtUnit[1]);
        return;
    }
    if (!CheckTaken(1)) return;
    // A factor between two units is never below zero.
    double conversion = 0;
    // A refused figure ends the save with the dialog open and the cursor back in the factor box.
    if (!core::TakeTypedFigure(txtConv->text(), core::FigureRule::NotNegative, &conversion)) {
        txtConv->setFocus();
        return;
    }
    UnitRow row;
    row.unitId = editedId();
    row.unitName = txtUnit[0]->text();
    row.unitSName = txtUnit[1]->text();
    // No selection is stored as 0, which Form_Load reads back as no second unit.
    row.unit2Id = cboUnit2->currentIndex() >= 0 ? cboUnit2->currentData().toInt() : 0;
    row.unitConv = conversion;
    if (const auto saved = SaveUnit(row, core::ctx().intLocId); !saved) {
        // The transaction was rolled back: nothing of the unit is stored.
        showFailure(QStringLiteral("(Saving) "), saved.error());
        // Returning before accept keeps the dialog open with the typed values, so the user can try
        // again.
        return;
    }
    tellSaved(row.unitId, QStringLiteral("Unit Entry Saved."));
    accept();
}

}  // namespace products
