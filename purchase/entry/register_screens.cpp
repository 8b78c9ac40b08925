#include "purchase/entry/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/entry/FrmPurRetl.h"

namespace purchase {

void RegisterScreens() {
    // A new window for every opening, in the opener's mode.
    core::RegisterScreen(
        QStringLiteral("FrmPurRetl"),
        [](const core::ScreenRequest& request) { return new FrmPurRetl(request.intDecide); }, true);
}

}  // namespace purchase
