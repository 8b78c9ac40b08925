/*
 * Brings up the drill-down window at a chosen group or account by filling the same boxes the
 * window fills itself when the user drills.
 */
#include "accounts/final/drill_down_open.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

#include "accounts/ledgers/account_lookup.h"
#include "core/ui/screen_registry.h"

namespace accounts::final_accounts {

namespace {

// Sets a box of the drill-down window by name, when it has one.
void SetBox(QWidget* screen, const char* name, const QString& text) {
    if (auto* box = screen->findChild<QLineEdit*>(QLatin1String(name))) box->setText(text);
}

}  // namespace

void OpenActTally(DrillTarget target, qint32 id) {
    QWidget* screen = core::OpenScreenByName(QStringLiteral("frmActTally"));
    if (!screen) return;
    if (target == DrillTarget::Group) {
        SetBox(screen, "txtActGrp", QString::number(id));
        SetBox(screen, "txtAct(0)", QStringLiteral("ACT"));
    } else {
        SetBox(screen, "txtAct(1)", QString::number(id));
        // The group is looked up as well, because the months level shows its name.
        SetBox(screen, "txtActGrp", QString::number(ledgers::AccountGroup(id)));
        // The code stays YER while the user drills on, and tells Escape at the months to close the
        // window.
        SetBox(screen, "txtAct(0)", QStringLiteral("YER"));
    }
    // Comes last, since DecideDisp reads the boxes set above.
    QMetaObject::invokeMethod(screen, "DecideDisp");
}

}  // namespace accounts::final_accounts
