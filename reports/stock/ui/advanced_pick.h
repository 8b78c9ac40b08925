#pragma once
// The two ways of the windows that take their products from the product tree
// or from lists picked through "Advance ...": a picked list replaces the
// tree (its ticks are cleared) until a node is ticked by hand, which drops
// the list; a list picked while one is pending is added to it. "Select All"
// changes neither.

#include <QString>
#include <vector>

class QWidget;

namespace reports::stock {

class ProductTreePanel;

struct AdvancedPick {
    QString* advPrdIds;  // the picked ids, separated by commas
    bool* treeSel;       // a node was ticked after the list was started
};

// Hands the pick the panel's ticks by hand.
void FollowTreeTicks(ProductTreePanel* panel, QWidget* owner, const AdvancedPick& pick);

// "Advance ...": shows the multi-product search (frmSrchMultiPrd) over the
// owner and takes what it picked.
void PickAdvanced(QWidget* owner, ProductTreePanel* panel, const AdvancedPick& pick);

// Whether a run takes the list rather than the tree.
bool InListMode(const QString& advPrdIds, bool treeSel);

}  // namespace reports::stock
