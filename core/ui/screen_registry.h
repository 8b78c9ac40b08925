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
bool IsScreenRegistered(const QString& name);
const ScreenEntry* FindScreen(const QString& name);  // nullptr when none
QStringList RegisteredScreens();

}  // namespace core
