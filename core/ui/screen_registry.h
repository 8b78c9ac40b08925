#pragma once
// The one dispatch table of screens: each screen that exists registers a
// factory under its name ("frmCompInfo", "FrmSalCounterTP"); menus, the
// toolbar and the entry-form dispatch open screens by name through it, and a
// menu item whose screen is not registered stays greyed.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace core {

// What a caller hands to a screen it opens: the mode of the multi-purpose
// screens (intDecide) and the caption; 0 and empty for the others.
struct ScreenRequest {
    int intDecide = 0;
    QString caption;
    QString menuKey;  // the menu item that opened it, when any
};

// Makes a new instance of a screen, not yet shown; its parent is set by the
// caller (the main window's MDI area or a dialog's owner).
using ScreenFactory = std::function<QWidget*(const ScreenRequest&)>;

struct ScreenEntry {
    ScreenFactory factory;
    bool newInstanceEachTime = false;  // multi-purpose entry screens
};

void RegisterScreen(const QString& name, ScreenFactory factory, bool newInstanceEachTime = false);
// Takes a screen out of the table again (a test undoing its registration).
void UnregisterScreen(const QString& name);
bool IsScreenRegistered(const QString& name);
const ScreenEntry* FindScreen(const QString& name);  // nullptr when none
QStringList RegisteredScreens();

// How screens open in the program's window. The main window installs its
// own when it is made; without one nothing opens.
struct ScreenOpener {
    // A registered screen by name, shown: the open one raised when it is
    // kept once, else a new instance.
    std::function<QWidget*(const QString& name, const ScreenRequest& request, bool newInstance)>
        open;
    // The entry screen that the company's entry-form settings name for a
    // menu key.
    std::function<void(const QString& menuKey)> openMenuForm;
};
void SetScreenOpener(ScreenOpener opener);
QWidget* OpenScreenByName(const QString& name, const ScreenRequest& request = {},
                          bool newInstance = false);
void OpenMenuForm(const QString& menuKey);

// A registered dialog opened by name, modally over the owner, after
// `prepare` has set it up; false when no dialog of that name is registered.
bool ExecScreenByName(const QString& name, QWidget* owner,
                      const std::function<void(QWidget*)>& prepare = {});

}  // namespace core
