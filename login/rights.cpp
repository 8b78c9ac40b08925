#include "login/rights.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSqlQuery>
#include <QToolBar>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/main_window.h"
#include "login/SubMainOrvane24.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using platform::ErrorBox;
using platform::MsgBox;

namespace {

// A control of the main window that rights can act on: a menu item (its
// action; a submenu's menu action) or a toolbar.
struct Control {
    QString name;
    QAction* action = nullptr;
    QToolBar* toolBar = nullptr;
};

bool insideMdiArea(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (qobject_cast<const QMdiArea*>(o)) return true;
    return false;
}

QString nameOf(QAction* action) {
    if (!action->objectName().isEmpty()) return action->objectName();
    if (auto* menu = action->menu<QMenu*>()) return menu->objectName();
    return {};
}

void addMenuItems(const QList<QAction*>& actions, QSet<QAction*>* seen, QList<Control>* controls) {
    for (QAction* action : actions) {
        if (seen->contains(action)) continue;
        seen->insert(action);
        // Unnamed actions (lists of open windows, parts of Qt's own menus) are
        // not controls of the window.
        if (const QString name = nameOf(action); !name.isEmpty())
            controls->append({name, action, nullptr});
        if (auto* menu = action->menu<QMenu*>()) addMenuItems(menu->actions(), seen, controls);
    }
}

// The window's menu items in menu order (the menu bar first, then menus of
// the window outside it), then its toolbars. Windows shown inside the MDI
// area are not the main window's controls.
QList<Control> controlsOf(QMainWindow* window) {
    QList<Control> controls;
    if (!window) return controls;
    QSet<QAction*> seen;
    if (auto* bar = qobject_cast<QMenuBar*>(window->menuWidget()))
        addMenuItems(bar->actions(), &seen, &controls);
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (!insideMdiArea(menu)) addMenuItems({menu->menuAction()}, &seen, &controls);
    for (QToolBar* toolBar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        controls.append({toolBar->objectName(), nullptr, toolBar});
    return controls;
}

bool isUnbuilt(const QAction* action) {
    if (action->property("unbuilt").toBool()) return true;
    const auto* menu = action->menu<QMenu*>();
    return menu && menu->property("unbuilt").toBool();
}

// Shows or hides and enables or disables one control; a menu item whose
// screen does not exist yet is never enabled.
void setState(const Control& control, bool visible, bool enabled) {
    if (control.action) {
        control.action->setVisible(visible);
        control.action->setEnabled(enabled && !isUnbuilt(control.action));
    } else if (control.toolBar) {
        control.toolBar->setVisible(visible);
        control.toolBar->setEnabled(enabled);
    }
}

bool endsInX(const QString& name) {
    return name.endsWith(QLatin1Char('X'), Qt::CaseInsensitive);
}

bool isRightsControlled(const Control& control) {
    return IsRightsControlledName(control.name);
}

struct RightsRow {
    QString menuName;
    bool rights = false;
};

void reportRightsError(const db::DbError& error) {
    ErrorBox(QStringLiteral("(Setting permissions) ") + error.description + QLatin1Char(' ') +
                 QString::number(error.number) + QLatin1Char(' ') + error.source,
             platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
}

// The user's rows in the order they were written, so that the later of two
// rows for one control is the same on every database engine.
db::Result readRights(qint16 userId, const QString& familyCode, const QString& connection,
                      qint16 companyId, QList<RightsRow>* rows) {
    QSqlQuery query;
    const db::Result read =
        db::select(connection,
                   QStringLiteral("select MenuName, Rights  from UserRights Where "
                                  "UserRights.UserId = ? and UserRights.SecCd = ? and NewId = ? "
                                  "order by UserRightsId"),
                   {userId, familyCode, companyId}, &query);
    while (read && query.next())
        rows->append({core::TextVal(query.value(0)), core::NumVal(query.value(1)) != 0});
    return read;
}

}  // namespace

QString ReadFamilyCode() {
    return core::TextVal(core::GetScalar(
        db::cnDef, QStringLiteral("Select FSName from FamilySecure where FSId = ?"), {kFamilyId}));
}

bool IsRightsControlledName(const QString& name) {
    if (name.isEmpty()) return false;
    const QChar last = name.back();
    return last == QLatin1Char('X') || last == QLatin1Char('x') ||
           (last >= QLatin1Char('1') && last <= QLatin1Char('5'));
}

bool ReadHideMenu() {
    QSqlQuery settings;
    if (!db::select(db::cnSys, QStringLiteral("select HideMenu from VXCompSettings"), {},
                    &settings) ||
        !settings.next())
        return false;
    return core::NumVal(settings.value(0)) != 0;
}

void ApplyUserRights(qint16 userId, const QString& familyCode, const QString& connection,
                     QMainWindow* window, qint16 companyId) {
    const bool hideMode = ReadHideMenu();
    QList<RightsRow> rows;
    if (const db::Result read = readRights(userId, familyCode, connection, companyId, &rows);
        !read) {
        // Without the rows the user gets no right at all.
        reportRightsError(read.error());
        rows.clear();
    }
    if (rows.isEmpty()) GreyRightsItems(window);
    for (const Control& control : controlsOf(window)) {
        if (!isRightsControlled(control)) continue;
        bool matched = false;
        bool rights = false;
        for (const RightsRow& row : rows) {
            if (row.menuName != control.name) continue;
            matched = true;
            rights = row.rights;
        }
        if (matched)
            setState(control, rights, rights);
        else
            setState(control, !hideMode, false);
    }
}

void GrantAllRights(QMainWindow* window) {
    for (const Control& control : controlsOf(window))
        if (control.action || endsInX(control.name)) setState(control, true, true);
}

void GreyRightsItems(QMainWindow* window) {
    for (const Control& control : controlsOf(window))
        if ((control.action && isRightsControlled(control)) || endsInX(control.name))
            setState(control, true, false);
    SetUserPanel(window, QStringLiteral("User: Not log in"));
}

void LockAllRights(QMainWindow* window) {
    for (const Control& control : controlsOf(window))
        if (isRightsControlled(control)) setState(control, true, false);
    SetUserPanel(window, QStringLiteral("User: Not log in"));
}

bool LogOutRights(QMainWindow* window, const std::function<bool()>& chkOpenForms) {
    if (chkOpenForms && !chkOpenForms()) return false;
    core::WorkingContext& c = ctx();
    c.blnLoggedIn = false;
    c.intUserId = 0;
    if (window) window->setEnabled(true);
    for (const Control& control : controlsOf(window))
        if (isRightsControlled(control)) setState(control, true, false);
    ResetStartGlobals();
    SetUserPanel(window, QStringLiteral("User: Not log in."));
    return true;
}

void ResetStartGlobals() {
    InitGlobals();
}

void ResetRightsForNewCompany(QMainWindow* window) {
    core::WorkingContext& c = ctx();
    c.blnLoggedIn = false;
    c.intUserId = 0;
    LockAllRights(window);
}

bool ChkEdtDelPass(qint16 /*userId*/) {
    // A company that never set the password is not asked for one.
    bool isSet = true;
    if (HasEditDeletePassword(ctx().intNewId, &isSet) && !isSet) return true;
    frmEdtDelPass prompt(core::MainWindow());
    const QString typed = prompt.AskPassword();
    // A prompt closed without OK never passes, not even when the company has
    // no password.
    if (prompt.result() == QDialog::Accepted && IsEditDeletePassword(typed)) return true;
    MsgBox(QStringLiteral("Sorry your passward for Edit / Delete is not correct!"),
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Pass ward not correct."));
    return false;
}

void SetUserPanel(QMainWindow* window, const QString& text) {
    if (!window) return;
    if (auto* panel = window->findChild<QLabel*>(QStringLiteral("StatusPanel3")))
        panel->setText(text);
}

}  // namespace login
