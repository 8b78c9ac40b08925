#include "purchase/labels/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/labels/frmDcoWsPrdWsExtFld.h"
#include "purchase/labels/frmSpDetFld.h"

namespace purchase {

void RegisterLabelScreens() {
    core::RegisterScreen(QStringLiteral("frmDcoWsPrdWsExtFld"),
                         [](const core::ScreenRequest&) { return new frmDcoWsPrdWsExtFld; });
    // The purchase grid opens a new dialog for every line.
    core::RegisterScreen(
        QStringLiteral("frmSpDetFld"), [](const core::ScreenRequest&) { return new frmSpDetFld; },
        true);
}

}  // namespace purchase
