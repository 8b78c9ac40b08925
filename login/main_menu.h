#pragma once
// The main menu and the toolbar as tables: every item with its parent, control
// name, caption, shortcut and what it opens. The menu bar, the dispatch of a
// click and the list of items whose screens are not built yet all read them.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace login {

enum class MenuKind {
    Menu,       // a top menu or a submenu
    Separator,  // a line between items
    Show,       // the screen's shared instance (a new one when it is registered so)
    New,        // a fresh instance each time, with intDecide and the caption
    Form,       // ShowForm with the item's name as the menu key
    Command,    // handled by the main window itself
};

struct MenuItem {
    const char* parent = "";  // empty for a top menu
    const char* name = "";    // the control name: object name of the QMenu or QAction
    const char* caption = "";
    const char* shortcut = "";
    MenuKind kind = MenuKind::Show;
    const char* screen = "";         // the screen it opens; empty when none
    qint16 intDocId = 0;             // set into the working context first; 0 leaves it as it is
    int intDecide = 0;               // the mode handed to the screen; 0 for none
    const char* screenCaption = "";  // empty leaves the screen's own caption
    int lngActGrpId = -1;            // the account group handed to the schedule report
    const char* menuKey = "";        // Form: the key ShowForm looks up
};

// The menu tree in menu order (a parent before its items).
const std::vector<MenuItem>& MainMenuItems();
// The twelve toolbar buttons, by position; their names are "Buttons(1)" ...
const std::vector<MenuItem>& ToolbarButtons();
// The menu item or toolbar button of that control name, else null.
const MenuItem* FindMenuItem(const QString& name);

// Fills the window's menu bar from the table. Every QMenu and QAction carries
// its control name as object name (a submenu's QMenu and its menu action
// both); an action whose row opens a screen carries the screen's name in the
// dynamic property "screen". A triggered action calls onItem with its row.
// The "&Window" menu lists the open child windows of the window's MDI area.
void BuildMainMenu(QMainWindow* window, const std::function<void(const MenuItem&)>& onItem);

// The toolbar's buttons as actions, built the same way.
QList<QAction*> BuildToolbarActions(QWidget* owner,
                                    const std::function<void(const MenuItem&)>& onItem);

// True when what the item opens exists: its screen is registered, or it
// opens no screen of its own.
bool IsItemBuilt(const MenuItem& item);

// Sets the dynamic property "unbuilt" of every action of the window that
// opens a screen, and disables those whose screen is not registered. Rights
// never enable an action marked unbuilt. An item whose screen has been
// registered since is marked built and left for the rights to enable.
void MarkUnbuiltItems(QWidget* window);

// The items whose screens are not built yet, one line per top menu with any:
// the top menu's caption, a colon and the items' captions (without "&").
QStringList UnbuiltMenuAreas();

// The caption as shown, without its accelerator marks ("&&" stays "&").
QString PlainCaption(const QString& caption);

}  // namespace login
