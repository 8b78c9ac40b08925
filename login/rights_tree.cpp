/*
 * Turns the flat menu list into a tree held in one vector, and spreads a tick through it. A node's
 * index is its identity: parent, children and the checked list all use it, so checked must have
 * one entry per node, in the same order. The text and tag set while building are what the cascade
 * later matches on.
 */
#include "login/rights_tree.h"

#include <array>

namespace login {

namespace {

// Children of a node that take its state directly.
constexpr std::size_t kMaxCascadedChildren = 5;

// Gives 0 to 5, or -1 for an item that stays out of the tree, so a name ending in "X" is left out.
int LevelOf(const QString& name) {
    if (name.isEmpty()) return -1;
    const QChar last = name.back();
    return last >= QLatin1Char('0') && last <= QLatin1Char('5') ? last.digitValue() : -1;
}

}  // namespace

// Neighbours are read from the original caption: "&Stock & Sales" becomes "Stock & Sales".
QString CleanCaption(const QString& caption) {
    QString clean;
    for (int i = 0; i < caption.size(); ++i) {
        const bool keep = caption[i] != QLatin1Char('&') ||
                          (i > 0 && i + 1 < caption.size() && caption[i - 1] == QLatin1Char(' ') &&
                           caption[i + 1] == QLatin1Char(' '));
        if (keep) clean += caption[i];
    }
    return clean;
}

std::vector<RightsNode> BuildRightsTree(const std::vector<MenuItem>& items) {
    std::vector<RightsNode> nodes{
        {QStringLiteral("M"), QStringLiteral("MainMenu"), QStringLiteral("MainMenu"), -1, {}}};
    // Index of the last node added at each level, -1 while there is none.
    std::array<int, 6> latest;
    latest.fill(-1);
    QString topCaption;
    for (const MenuItem& item : items) {
        if (item.kind == MenuKind::Separator) continue;
        const QString name = QString::fromLatin1(item.name);
        const int level = LevelOf(name);
        if (level < 0) continue;
        const QString text = CleanCaption(QString::fromUtf8(item.caption));
        const int parent = level == 0 ? 0 : latest[level - 1];
        // For "A0" captioned "&File" followed by "B1", node 1 gets tag "A0" and parent 0, node 2
        // gets tag "File" and parent 1.
        RightsNode node{name, text, level == 0 ? name : topCaption, parent < 0 ? 0 : parent, {}};
        if (level == 0) topCaption = text;
        const int index = static_cast<int>(nodes.size());
        nodes.push_back(node);
        nodes[node.parent].children.push_back(index);
        latest[level] = index;
    }
    return nodes;
}

void CascadeCheck(const std::vector<RightsNode>& nodes, std::vector<bool>& checked, int node) {
    const bool state = checked[node];
    const RightsNode& changed = nodes[node];
    // Tags hold the top item's caption, so changing "File" reaches its items at every depth.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].tag == changed.text) checked[i] = state;
    if (node == 0) {
        checked.assign(nodes.size(), state);
        return;
    }
    for (int up = changed.parent; up >= 0; up = nodes[up].parent) checked[up] = true;
    // Six or more children are left alone by this step.
    const std::size_t count = changed.children.size();
    if (count >= 1 && count <= kMaxCascadedChildren)
        for (int child : changed.children) checked[child] = state;
}

}  // namespace login
