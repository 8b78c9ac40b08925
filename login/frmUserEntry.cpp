#include "login/frmUserEntry.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "login/user_master.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using platform::ErrorBox;
using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");

QLineEdit* NewBox(QWidget* parent, const char* name, bool masked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(50);
    if (masked) box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

frmUserEntry::frmUserEntry(const QString& termId, QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load(termId);
}

void frmUserEntry::buildControls() {
    setObjectName(QStringLiteral("frmUserEntry"));
    setWindowTitle(QStringLiteral("Add/Edit User Entry"));
    setModal(true);
    txtName = NewBox(this, "txtName", false);
    txtSName = NewBox(this, "txtSName", false);
    txtCode = NewBox(this, "txtCode", false);
    txtPass = NewBox(this, "txtPass", true);
    txtConfirmPass = NewBox(this, "txtConfirmPass", true);
    lblTerm1Id = new QLabel(this);
    lblTerm1Id->setObjectName(QStringLiteral("lblTerm1Id"));
    lblTerm1Id->hide();
    const char* captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name :"), txtName);
    form->addRow(QStringLiteral("Short Name :"), txtSName);
    form->addRow(QStringLiteral("User Code :"), txtCode);
    form->addRow(QStringLiteral("Passward:"), txtPass);
    form->addRow(QStringLiteral("Confirm Passward"), txtConfirmPass);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    txtName->installEventFilter(this);
    connect(Command1[0], &QPushButton::clicked, this, &frmUserEntry::Save_Click);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    platform::SetTwipsGeometry(this, 3500, 3500, 5670, 3105);
}

void frmUserEntry::Form_Load(const QString& termId) {
    lblTerm1Id->setText(termId);
    if (termId.isEmpty()) return;
    UserRow row;
    bool found = false;
    if (const auto read = ReadUser(static_cast<qint16>(termId.toInt()), &row, &found); !read) {
        ErrorBox(read.error().description, platform::vbCritical, windowTitle());
        return;
    }
    // The stored password is a hash: the boxes stay empty.
    txtCode->setText(row.userCode);
    txtName->setText(row.userName);
    txtSName->setText(row.userSName);
}

bool frmUserEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QStringLiteral("'"))
        return true;  // apostrophes are not taken in a user's name
    if (watched == txtName && event->type() == QEvent::FocusOut && !checking_ &&
        !txtName->text().isEmpty() && Command1[0]->isEnabled())
        CheckName();
    return QDialog::eventFilter(watched, event);
}

bool frmUserEntry::CheckTaken(QLineEdit* box, int field, const QString& message) {
    bool taken = false;
    const auto read = IsUserValueTaken(static_cast<UserField>(field), box->text(),
                                       static_cast<qint16>(lblTerm1Id->text().toInt()), &taken);
    if (!read) {
        ErrorBox(read.error().description, platform::vbCritical, kValidation);
        return false;
    }
    if (!taken) return true;
    checking_ = true;
    MsgBox(message, platform::vbInformation, kValidation);
    box->clear();
    box->setFocus();
    checking_ = false;
    return false;
}

bool frmUserEntry::CheckName() {
    return CheckTaken(txtName, static_cast<int>(UserField::Name),
                      QStringLiteral("User Name already exist"));
}

void frmUserEntry::Save_Click() {
    if (txtName->text().isEmpty()) {
        checking_ = true;
        MsgBox(QStringLiteral("Enter User Name."), platform::vbInformation, kValidation);
        txtName->setFocus();
        checking_ = false;
        return;
    }
    if (!CheckName()) return;
    if (!CheckTaken(txtCode, static_cast<int>(UserField::Code),
                    QStringLiteral("User Code already exist")))
        return;
    if (!CheckTaken(txtSName, static_cast<int>(UserField::ShortName),
                    QStringLiteral("User Short Name already exist")))
        return;
    if (txtPass->text() != txtConfirmPass->text()) {
        MsgBox(QStringLiteral("The Passward does not match the Confirm Passward, please reenter."),
               platform::vbInformation, QStringLiteral("Validation message"));
        txtPass->setFocus();
        return;
    }
    UserEntry entry;
    entry.userId = static_cast<qint16>(lblTerm1Id->text().toInt());
    entry.userCode = txtCode->text();
    entry.userName = txtName->text();
    entry.userSName = txtSName->text();
    entry.password = txtPass->text();
    entry.keepPassword = entry.userId != 0 && entry.password.isEmpty();
    qint16 savedId = 0;
    if (const auto saved = SaveUser(entry, core::ctx().intNewId, &savedId); !saved) {
        ErrorBox(saved.error().description, platform::vbCritical, windowTitle());
        return;
    }
    lblTerm1Id->setText(QString::number(savedId));
    MsgBox(QStringLiteral("User Entry Saved."), platform::vbInformation);
    txtName->setReadOnly(true);
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace login
