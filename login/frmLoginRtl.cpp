/*
 * Turns a press of OK into either a logged-in working context or a locked main window. cmdOK_Click
 * sends the name "su" to LoginSu and other names to LoginUser; the bool they return picks
 * FinishLogin or LoginFailed. The two checkers write the user id and the login flag to the shared
 * context and set the rights on the main window, and FinishLogin does the work that both kinds of
 * login share. Form_Load has to run first, because LoginUser passes on the family code it read.
 */
#include "login/frmLoginRtl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "login/su_password.h"
#include "login/user_login.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/password_hash.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Gives null both for a missing window and for a window without such a toolbar, so callers need a
// single test. main_ is a QPointer and turns null once the window is destroyed.
QToolBar* toolbarOf(QMainWindow* window) {
    return window ? window->findChild<QToolBar*>(QStringLiteral("Toolbar1")) : nullptr;
}

}  // namespace

frmLoginRtl::frmLoginRtl(QMainWindow* mainWindow, QWidget* parent)
    : QWidget(parent), main_(mainWindow) {
    setObjectName(QStringLiteral("frmLoginRtl"));
    setWindowTitle(QStringLiteral("Login Brevant - Retail"));

    Picture1 = makeLabel(QStringLiteral("Picture1"), QString(), this);
    Image1_0 = makeLabel(QStringLiteral("Image1(0)"), QString(), this);
    lblLabels0 = makeLabel(QStringLiteral("lblLabels(0)"), QStringLiteral("&User Name:"), this);
    lblLabels1 = makeLabel(QStringLiteral("lblLabels(1)"), QStringLiteral("&Password:"), this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // A label cannot take the focus, so Alt+U on "&User Name:" goes to its buddy, the edit box.
    lblLabels0->setBuddy(txtUserName);
    lblLabels1->setBuddy(txtPassword);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    pic = makeLabel(QStringLiteral("pic"), QString(), this);

    auto* fields = new QGridLayout;
    fields->addWidget(lblLabels0, 0, 0);
    fields->addWidget(txtUserName, 0, 1);
    fields->addWidget(lblLabels1, 1, 0);
    fields->addWidget(txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* body = new QVBoxLayout;
    body->addLayout(fields);
    body->addWidget(pic);
    body->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(Picture1);
    pictures->addWidget(Image1_0);
    layout->addLayout(pictures);
    layout->addLayout(body, 1);

    platform::InstallEnterAsTab(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeScreen(); });

    // Has to come after the controls are made, because it hides pic and fills txtUserName.
    Form_Load();
}

void frmLoginRtl::Form_Load() {
    pic->hide();
    platform::SetTwipsGeometry(this, 3000, 2000, 5925, 3015);
    // Read once per form: with cnDef closed the code stays empty, and LoginUser later hands that
    // empty value to ApplyUserRights.
    familyCode_ = db::isOpen(db::cnDef) ? ReadFamilyCode() : QString();
    txtUserName->setText(QStringLiteral("su"));
}

void frmLoginRtl::cmdOK_Click() {
    // The installation's settings row holds the password of "su"; it is made
    // at the first attempt when the system database has none yet.
    EnsureCompSettingsRow();
    const QString userName = txtUserName->text();
    const QString password = txtPassword->text();
    // The name is trimmed for this comparison alone: " su " goes to LoginSu, while LoginUser gets
    // the text as typed. The match is case-sensitive, so "SU" is looked up as an ordinary user.
    const bool ok = platform::vb::Trim(userName) == QLatin1String("su")
                        ? LoginSu(password)
                        : LoginUser(userName, password);
    if (ok)
        FinishLogin(userName);
    else
        LoginFailed();
}

// A wrong password returns before the context or the main window is touched; resetting both is
// left to LoginFailed.
bool frmLoginRtl::LoginSu(const QString& password) {
    if (!IsSuPassword(password)) return false;
    // A hash of an older form or count is replaced now that the password is
    // known; should that fail, the older hash still verifies next time.
    RehashSuPassword(password);
    GrantAllRights(main_);
    core::WorkingContext& c = ctx();
    c.blnLoggedIn = true;
    if (main_) main_->setEnabled(true);
    // -1 stands for "su", apart from the 0 that LoginFailed writes for nobody.
    c.intUserId = -1;
    if (QToolBar* toolBar = toolbarOf(main_)) {
        toolBar->setVisible(true);
        toolBar->setEnabled(true);
    }
    return true;
}

bool frmLoginRtl::LoginUser(const QString& userName, const QString& password) {
    core::WorkingContext& c = ctx();
    const UserCheck check = CheckCompanyUser(c.intNewId, userName, password);
    // With no users defined the operator sees two boxes: this one, then the one from LoginFailed,
    // since the next test returns false for this outcome too.
    if (check.outcome == UserCheck::NoUsers)
        MsgBox(QStringLiteral("Not even a single user been defined yet now.!"),
               platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Login Message"));
    if (check.outcome != UserCheck::Found) return false;
    const qint16 userId = check.userId;
    // As for "su": a failure keeps the older hash, which still verifies.
    RehashUserPassword(c.intNewId, userId, password);
    c.intUserId = userId;
    ApplyUserRights(userId, familyCode_, db::cnSec, main_, c.intNewId);
    c.blnLoggedIn = true;
    // The toolbar is for "su" only; the rights decide just whether it shows.
    if (QToolBar* toolBar = toolbarOf(main_)) toolBar->setEnabled(false);
    return true;
}

void frmLoginRtl::LoginFailed() {
    MsgBox(QStringLiteral("User name or Password is not correct..!"),
           platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Login message"));
    core::WorkingContext& c = ctx();
    // This also ends a login that was already in force: a failed second attempt clears its flag
    // and id.
    c.blnLoggedIn = false;
    c.intUserId = 0;
    // Nothing of an earlier user may stay usable after a failed attempt.
    LockAllRights(main_);
}

void frmLoginRtl::FinishLogin(const QString& userName) {
    MsgBox(QStringLiteral("Welcome ") + userName, platform::vbInformation + platform::vbOKOnly,
           QStringLiteral("Login success."));
    SetUserPanel(main_, QStringLiteral("User: ") + userName);
    pic->show();
    pic->clear();
    pic->setText(QStringLiteral("Please wait loading..."));
    BlankDocPrefs();
    core::OpenSharedLists();
    // The product popup of the bill grids is made once and kept hidden; each
    // login reads its lists for the company now open.
    if (const core::ScreenEntry* popup = core::FindScreen(QStringLiteral("FrmPrdSelect")))
        popup->factory({});
    // If closing is set to delete the widget, Qt does so through deleteLater, so main_ can still
    // be read below.
    closeScreen();
    if (main_) {
        main_->raise();
        main_->activateWindow();
    }
}

// Inside an MDI area the parent is the subwindow frame, which has to be closed together with the
// form. Elsewhere the cast gives null and the form closes itself.
void frmLoginRtl::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
