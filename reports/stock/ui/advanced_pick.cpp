/*
 * Switches a window between two sources of products, the tree and a picked list of ids, by
 * changing the owner's list and flag through the pointers in AdvancedPick.
 */
#include "reports/stock/ui/advanced_pick.h"

#include <QCheckBox>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "reports/stock/ui/ProductTreePanel.h"

namespace reports::stock {

void FollowTreeTicks(ProductTreePanel* panel, QWidget* owner, const AdvancedPick& pick) {
    // The pick is captured by value but holds pointers, so the string and the flag must live as
    // long as the connection, which ends with the owner or the panel.
    QObject::connect(panel, &ProductTreePanel::nodeTicked, owner, [pick] {
        pick.advPrdIds->clear();
        *pick.treeSel = true;
    });
}

void PickAdvanced(QWidget* owner, ProductTreePanel* panel, const AdvancedPick& pick) {
    // The search answers through this shared string; emptied first, it cannot pass off an earlier
    // pick as a new one.
    core::ctx().strSelPrdIds.clear();
    core::ExecScreenByName(QStringLiteral("frmSrchMultiPrd"), owner);
    const QString picked = core::ctx().strSelPrdIds;
    if (picked.isEmpty()) return;
    // With "12,15" pending, a pick of "20" gives "12,15,20"; the tree was dealt with when the list
    // was started.
    if (!pick.advPrdIds->isEmpty()) {
        *pick.advPrdIds += QLatin1Char(',') + picked;
        return;
    }
    *pick.advPrdIds = picked;
    if (pick.advPrdIds->trimmed().isEmpty()) return;
    panel->chSel->setChecked(false);
    // setChecked does not emit clicked, so it is emitted here for the handlers that listen to it.
    emit panel->chSel->clicked(false);
    *pick.treeSel = false;
}

bool InListMode(const QString& advPrdIds, bool treeSel) {
    return !advPrdIds.trimmed().isEmpty() && !treeSel;
}

}  // namespace reports::stock
