#include "masters/products/frmUnitEntry.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "masters/products/text_boxes.h"
#include "masters/products/unit_records.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace products {

using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");

QLineEdit* newBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

frmUnitEntry::frmUnitEntry(const QString& unitId, QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load(unitId);
}

void frmUnitEntry::buildControls() {
    setObjectName(QStringLiteral("frmUnitEntry"));
    setWindowTitle(QStringLiteral("Add/Edit Unit Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    txtUnit[0] = newBox(this, QStringLiteral("txtUnit(0)"));
    txtUnit[0]->setMaxLength(50);
    txtUnit[1] = newBox(this, QStringLiteral("txtUnit(1)"));
    cboUnit2 = new QComboBox(this);
    cboUnit2->setObjectName(QStringLiteral("cboUnit2"));
    txtConv = newBox(this, QStringLiteral("txtConv(2)"));
    lblUnit1Id = new QLabel(this);
    lblUnit1Id->setObjectName(QStringLiteral("lblUnit1Id"));
    lblUnit1Id->hide();
    const char* captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Unit Name :"), txtUnit[0]);
    form->addRow(QStringLiteral("Unit's Short Name :"), txtUnit[1]);
    form->addRow(QStringLiteral("Second unit"), cboUnit2);
    form->addRow(QStringLiteral("Conversion factor"), txtConv);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    for (QLineEdit* box : txtUnit) {
        RefuseApostrophe(box);
        SelectAllOnEntry(box);
        box->installEventFilter(this);
    }
    connect(Command1[0], &QPushButton::clicked, this, &frmUnitEntry::Save_Click);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    platform::SetTwipsGeometry(this, 3200, 3500, 5520, 2685);
}

void frmUnitEntry::Form_Load(const QString& unitId) {
    lblUnit1Id->setText(unitId);
    if (unitId.isEmpty()) return;
    UnitRow row;
    bool found = false;
    if (const auto read = ReadUnit(unitId.toInt(), &row, &found); !read) {
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
        return;
    }
    QList<UnitRow> units;
    if (const auto listed = ListUnits(&units); !listed)
        core::ShowInfoError(QStringLiteral("(Reading) "), listed.error());
    for (const UnitRow& unit : units) cboUnit2->addItem(unit.unitSName, unit.unitId);
    cboUnit2->setCurrentIndex(row.unit2Id > 0 ? cboUnit2->findData(row.unit2Id) : -1);
    if (!found) return;
    txtUnit[0]->setText(row.unitName);
    txtUnit[1]->setText(row.unitSName);
    txtConv->setText(platform::vb::Str(row.unitConv).trimmed());
}

void frmUnitEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtUnit[0]->setFocus();
}

bool frmUnitEntry::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != txtUnit[i]) continue;
        if (event->type() == QEvent::FocusOut && !checking_ && !txtUnit[i]->text().isEmpty())
            CheckTaken(i);
    }
    return QDialog::eventFilter(watched, event);
}

void frmUnitEntry::Refuse(const QString& text, QLineEdit* box) {
    checking_ = true;
    MsgBox(text, platform::vbInformation, kValidation);
    box->setFocus();
    checking_ = false;
}

// A name another unit has is refused and emptied.
bool frmUnitEntry::CheckTaken(int index) {
    bool taken = false;
    const UnitField field = index == 0 ? UnitField::Name : UnitField::ShortName;
    const auto read =
        IsUnitNameTaken(field, txtUnit[index]->text(), lblUnit1Id->text().toInt(), &taken);
    if (!read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    if (!taken) return true;
    txtUnit[index]->clear();
    Refuse(index == 0 ? QStringLiteral("Unit Name already exist")
                      : QStringLiteral("Unit's Short Name already exist"),
           txtUnit[index]);
    return false;
}

void frmUnitEntry::Save_Click() {
    if (txtUnit[0]->text().isEmpty()) {
        Refuse(QStringLiteral("Enter Unit Name."), txtUnit[0]);
        return;
    }
    if (!CheckTaken(0)) return;
    if (txtUnit[1]->text().isEmpty()) {
        Refuse(QStringLiteral("Enter Unit's Short Name."), txtUnit[1]);
        return;
    }
    if (!CheckTaken(1)) return;
    UnitRow row;
    row.unitId = lblUnit1Id->text().toInt();
    row.unitName = txtUnit[0]->text();
    row.unitSName = txtUnit[1]->text();
    row.unit2Id = cboUnit2->currentIndex() >= 0 ? cboUnit2->currentData().toInt() : 0;
    row.unitConv = platform::vb::Val(txtConv->text());
    if (const auto saved = SaveUnit(row, core::ctx().intLocId); !saved) {
        // The transaction was rolled back: nothing of the unit is stored.
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    lblUnit1Id->setText(QString::number(row.unitId));
    MsgBox(QStringLiteral("Unit Entry Saved."), platform::vbInformation);
    accept();
}

}  // namespace products
