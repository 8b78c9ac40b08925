/*
 * Adds an extra product field or renames one, keeping its id in a hidden label between loading and
 * saving. The name is checked for duplicates each time its box loses focus with text in it, and
 * again by Save, which stores it only after that second check. Refusals go through one method that
 * also guards against the focus check starting over while its message is up. The dialog closes as
 * accepted only after a successful save.
 */
#include "masters/products/PrdExtFldMstEntry.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "masters/products/extra_fields.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;

PrdExtFldMstEntry::PrdExtFldMstEntry(const QString& id, QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load(id);
}

void PrdExtFldMstEntry::buildControls() {
    setObjectName(QStringLiteral("PrdExtFldMstEntry"));
    setWindowTitle(QStringLiteral("Add/Edit Product Extra Field Master Entry"));
    setModal(true);
    txtextname = new QLineEdit(this);
    txtextname->setObjectName(QStringLiteral("txtextname"));
    txtextname->setMaxLength(50);
    RefuseApostrophe(txtextname);
    SelectAllOnEntry(txtextname);
    txtextname->installEventFilter(this);
    cmdsave = new QPushButton(QStringLiteral("&Save"), this);
    cmdsave->setObjectName(QStringLiteral("cmdsave"));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in the name box would
    // press one instead of going to the Enter-as-Tab handling.
    cmdsave->setAutoDefault(false);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    cmdcancel->setAutoDefault(false);
    lblextmstid1 = new QLabel(this);
    lblextmstid1->setObjectName(QStringLiteral("lblextmstid1"));
    lblextmstid1->hide();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name :"), txtextname);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdcancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdsave, &QPushButton::clicked, this, &PrdExtFldMstEntry::cmdsave_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3700, 3000, 5115, 2190);
}

void PrdExtFldMstEntry::Form_Load(const QString& id) {
    lblextmstid1->setText(id);
    // A new field leaves the label empty, which toInt() later reads as 0 in CheckName and in the
    // save.
    if (id.isEmpty()) return;
    ExtraField field;
    bool found = false;
    if (const auto read = ReadExtraField(id.toInt(), &field, &found); !read)
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
    else if (found)
        txtextname->setText(field.name);
}

void PrdExtFldMstEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtextname->setFocus();
}

bool PrdExtFldMstEntry::eventFilter(QObject* watched, QEvent* event) {
    // An empty name is let through here, so the user can leave the box; only Save insists on one.
    if (watched == txtextname && event->type() == QEvent::FocusOut && !checking_ &&
        !txtextname->text().isEmpty())
        CheckName();
    return QDialog::eventFilter(watched, event);
}

void PrdExtFldMstEntry::Refuse(const QString& text) {
    // The message box takes the focus from the name box, and that FocusOut would run CheckName
    // again under the open message. The flag therefore covers both the message and the return of
    // the focus.
    checking_ = true;
    MsgBox(text, platform::vbInformation, QStringLiteral("Validation Message"));
    txtextname->setFocus();
    checking_ = false;
}

bool PrdExtFldMstEntry::CheckName() {
    bool taken = false;
    // The id goes along with the name, 0 for a new field. A failed read counts as a refusal, so
    // nothing is saved on an unchecked name, but the text stays in the box.
    if (const auto read =
            IsExtraFieldNameTaken(txtextname->text(), lblextmstid1->text().toInt(), &taken);
        !read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    if (!taken) return true;
    txtextname->clear();
    Refuse(QStringLiteral("Product Extra Field Name already exist"));
    return false;
}

void PrdExtFldMstEntry::cmdsave_Click() {
    if (txtextname->text().isEmpty()) {
        Refuse(QStringLiteral("Enter Product Extra Field  Name."));
        return;
    }
    // The check on leaving the box only reports; this one is what stops the save.
    if (!CheckName()) return;
    ExtraField field;
    field.id = lblextmstid1->text().toInt();
    field.name = txtextname->text();
    if (const auto saved = SaveExtraField(field, core::ctx().intNewId); !saved) {
        // The transaction was rolled back: nothing of the field is stored.
        if (!core::TellControlCharacterRefusal(saved.error()))
            core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    lblextmstid1->setText(QString::number(field.id));
    MsgBox(QStringLiteral("Entry Saved."), platform::vbInformation);
    accept();
}

}  // namespace products
