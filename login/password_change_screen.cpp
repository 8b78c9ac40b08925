/*
 * Builds the form that the derived password screens share and runs a save in a fixed order. A
 * login is required first, then the derived class judges the old password, then the two new
 * entries are compared, and only then does the derived class store. The first step that fails ends
 * the save, so nothing is stored before the checks have passed.
 */
#include "login/password_change_screen.h"

#include <QTimer>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"

namespace login {

using platform::MsgBox;

namespace {

// The cap of 20 characters holds for typed and pasted text alike, in the old password's box as
// well as in the new ones.
QLineEdit* PasswordBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(20);
    return box;
}

}  // namespace

// User id 0 stands for nobody. The test is for non-zero rather than positive because the built-in
// "su" has id -1 and counts as logged in.
bool PasswordChangeScreen::SomeoneLoggedIn() {
    if (core::ctx().intUserId != 0) return true;
    MsgBox(QStringLiteral("No user has been log on currently."), platform::vbInformation,
           QStringLiteral("Informative message"));
    return false;
}

// With nobody logged in the form is still built in full, and its close is queued with a zero
// timer. It then runs from the event loop, after the constructor has returned; a direct close here
// would act on a widget not yet shown.
PasswordChangeScreen::PasswordChangeScreen(const QString& name, const QString& caption,
                                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    txtUsrName = new QLineEdit(this);
    txtUsrName->setObjectName(QStringLiteral("txtUsrName"));
    txtUsrName->setReadOnly(true);
    txtUsrName->setMaxLength(25);
    txtOldPass = PasswordBox(this, "txtOldPass");
    txtNewPass = PasswordBox(this, "txtNewPass");
    txtConPass = PasswordBox(this, "txtConPass");
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&User Name :"), txtUsrName);
    form->addRow(QStringLiteral("Old Password :"), txtOldPass);
    form->addRow(QStringLiteral("New &Password :"), txtNewPass);
    form->addRow(QStringLiteral("&Confirm New Password "), txtConPass);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    connect(cmdSave, &QPushButton::clicked, this, &PasswordChangeScreen::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // Nobody logged in: nothing to change; the screen says so and closes.
    if (!SomeoneLoggedIn()) QTimer::singleShot(0, this, &QWidget::close);
}

void PasswordChangeScreen::RefuseOldPassword(int style, const QString& title) {
    MsgBox(QStringLiteral("Passwords are case sensitive.\r\nOld password is incorrect."), style,
           title);
    txtOldPass->setFocus();
}

// Blanks at the ends are ignored but case counts: "abc " agrees with "abc", "Abc" does not. The
// boxes keep their text as typed, so trimming before storage is left to StoreNewPassword.
bool PasswordChangeScreen::NewPasswordsAgree() {
    if (txtConPass->text().trimmed() == txtNewPass->text().trimmed()) return true;
    MsgBox(QStringLiteral("New Password and Confirm New Password are not same."),
           platform::vbCritical, QStringLiteral("Change Password"));
    txtNewPass->setFocus();
    txtNewPass->end(false);
    return false;
}

void PasswordChangeScreen::cmdSave_Click() {
    // Nobody logged in (the menu items are greyed then): nothing to change.
    if (!SomeoneLoggedIn()) {
        close();
        return;
    }
    // The old password is judged first, and a refusal there skips the comparison, so the user gets
    // one complaint at a time.
    if (!OldPasswordMatches() || !NewPasswordsAgree()) return;
    if (StoreNewPassword()) close();
}

}  // namespace login
