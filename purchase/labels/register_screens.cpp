#include "purchase/labels/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/labels/frmDcoWsPrdWsExtFld.h"
#include "purchase/labels/frmLabel.h"
#include "purchase/labels/frmSpDetFld.h"

namespace purchase {

void RegisterLabelScreens() {
    core::RegisterScreen(QStringLiteral("frmDcoWsPrdWsExtFld"),
                         [](const core::ScreenRequest&) { return new frmDcoWsPrdWsExtFld; });
    // The purchase grid opens a new dialog for every line.
    core::RegisterScreen(
        QStringLiteral("frmSpDetFld"), [](const core::ScreenRequest&) { return new frmSpDetFld; },
        true);
    // A new dialog for every opening, so that nothing of an earlier caller
    // (its bill number, its document) reaches the next one.
    core::RegisterScreen(
        QStringLiteral("frmLabel"), [](const core::ScreenRequest&) { return new frmLabel; }, true);
}

}  // namespace purchase
