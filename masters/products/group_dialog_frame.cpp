/*
 * Builds a modal dialog with name, code and remarks fields and ends it as saved or rejected. The
 * constructor places the fields and leaves one grid row free, which a derived class can fill
 * through addMiddleRow(); an empty grid row takes no height. A click on Save runs the derived
 * class's save(), which has two helpers to call: refuseFault() tells a broken rule and places the
 * focus, and finishSave() tells a failure or closes the dialog. blnAddOk carries the outcome to
 * the opener: finishSave() sets it and a rejection clears it.
 */
#include "masters/products/group_dialog_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_checks.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace {
constexpr int kMiddleRow = 2;
constexpr int kRemarkRow = 3;
}  // namespace

GroupDialogFrame::GroupDialogFrame(const GroupDialogLayout& layout, bool blnAdd, qint32 intId,
                                   QWidget* parent)
    : QDialog(parent), blnAdd_(blnAdd), intId_(intId) {
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(QString::fromLatin1(layout.title));
    setModal(true);
    lblName = newLabel(QStringLiteral("Name"), "lblName");
    TxtName = newLine("TxtName");
    TxtName->setMaxLength(layout.nameLength);
    lblCode = newLabel(QStringLiteral("Code"), "lblCode");
    txtCode = newLine("txtCode");
    lblRmk = newLabel(QStringLiteral("Remarks"), "lblRmk");
    TxtRemark = new QPlainTextEdit(this);
    TxtRemark->setObjectName(QStringLiteral("TxtRemark"));
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // In a QDialog an auto-default button is pressed by Enter in a field. Enter acts as Tab here,
    // so neither button may take it.
    CmdSave->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);
    RefuseApostrophe(TxtName);
    RefuseApostrophe(txtCode);
    if (layout.selectRemarkOnEntry) SelectAllOnEntry(TxtRemark);

    fields_ = new QGridLayout;
    fields_->addWidget(lblName, 0, 0);
    fields_->addWidget(TxtName, 0, 1);
    fields_->addWidget(lblCode, 1, 0);
    fields_->addWidget(txtCode, 1, 1);
    fields_->addWidget(lblRmk, kRemarkRow, 0, Qt::AlignTop);
    fields_->addWidget(TxtRemark, kRemarkRow, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields_);
    whole->addLayout(buttons);
    setTabOrder(TxtName, txtCode);
    setTabOrder(txtCode, TxtRemark);
    setTabOrder(TxtRemark, CmdSave);
    setTabOrder(CmdSave, CmdCancel);

    // save() is pure virtual in this class, so it must not run during construction; the lambda
    // defers it to a click, when the derived object is complete.
    connect(CmdSave, &QPushButton::clicked, this, [this] { save(); });
    // Cancel is the window's cancel button: Esc presses it.
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { blnAddOk = false; });
    platform::InstallEnterAsTab(this);
    const QRect& at = layout.geometry;
    platform::SetTwipsGeometry(this, at.x(), at.y(), at.width(), at.height());
}

QLabel* GroupDialogFrame::newLabel(const QString& caption, const char* name) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* GroupDialogFrame::newLine(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* GroupDialogFrame::addMiddleRow(const QString& caption, const char* labelName,
                                       QWidget* box) {
    QLabel* label = newLabel(caption, labelName);
    fields_->addWidget(label, kMiddleRow, 0);
    fields_->addWidget(box, kMiddleRow, 1);
    // The box goes into the grid first because that makes it a child of this dialog, and
    // setTabOrder() needs both widgets in one window. Tab then goes from Code to the box and on to
    // Remarks.
    setTabOrder(txtCode, box);
    return label;
}

bool GroupDialogFrame::refuseFault(GroupFault fault, const QString& emptyName,
                                   const QString& codeUsed, QWidget* noMainGroup) {
    QString text;
    QWidget* field = nullptr;
    switch (fault) {
        case GroupFault::None:
            return false;
        case GroupFault::EmptyName:
            text = emptyName, field = TxtName;
            break;
        case GroupFault::NameUsed:
            text = QStringLiteral("This name already exists."), field = TxtName;
            break;
        case GroupFault::CodeUsed:
            text = codeUsed, field = txtCode;
            break;
        case GroupFault::NoMainGroup:
            // A dialog that passes no field for the main group has nothing to correct, so the
            // fault counts as none and the caller may go on.
            if (!noMainGroup) return false;
            text = QStringLiteral("Please select group."), field = noMainGroup;
            break;
    }
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation message"));
    field->setFocus();
    return true;
}

// Nothing of the group was stored when its save failed: the save's
// transaction was rolled back.
void GroupDialogFrame::finishSave(const platform::db::Result& saved) {
    if (!saved) {
        const platform::db::DbError& error = saved.error();
        // A true return means the refusal has already been told, so the general error box is
        // skipped. The dialog stays open with the typed values after either failure.
        if (core::TellControlCharacterRefusal(error)) return;
        platform::ErrorBox(QStringLiteral("(Saving) ") + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    // Set before accept(), which emits its signals and ends exec(), so that code reacting to
    // either can already read the flag.
    blnAddOk = true;
    accept();
}

}  // namespace products
