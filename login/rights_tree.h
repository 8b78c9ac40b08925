#pragma once
// The menu tree of the rights editor, without the window: which main-window
// items a user can be granted, how they hang together and how ticking one
// item ticks others. Node 0 is the root "MainMenu" (key "M").

#include <QString>
#include <QStringList>
#include <vector>

#include "login/main_menu.h"

namespace login {

struct RightsNode {
    QString key;   // the item's control name, "M" for the root
    QString text;  // the caption shown
    QString tag;   // the top-level item it belongs to (see BuildRightsTree)
    int parent = -1;
    std::vector<int> children;
};

// The caption without its "&" marks; an "&" standing between two blanks
// (" & ") after the first character stays.
QString CleanCaption(const QString& caption);

// The tree of the items in their declared order. Only items whose name ends
// in a digit 0 to 5 take part; the digit is the level. A level-0 item hangs
// under the root, an item of level n under the latest item of level n-1
// (none: under the root). A level-0 item's tag is its own name; any other
// item's tag is the cleaned caption of the latest level-0 item.
std::vector<RightsNode> BuildRightsTree(const std::vector<MenuItem>& items);

// After the user changed the check box of one node (checked holds its new
// state): ticks or clears the nodes that go with it.
void CascadeCheck(const std::vector<RightsNode>& nodes, std::vector<bool>& checked, int node);

}  // namespace login
