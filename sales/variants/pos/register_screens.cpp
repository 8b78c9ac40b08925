/*
 * Hands the screen registry a factory that builds the point-of-sale window for the mode named in
 * the request.
 */
#include "sales/variants/pos/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/variants/pos/FrmVXPOS.h"

namespace sales::variants {

void RegisterPosScreens() {
    core::RegisterScreen(
        QStringLiteral("FrmVXPOS"),
        [](const core::ScreenRequest& request) { return new FrmVXPOS(request.intDecide); }, true);
}

}  // namespace sales::variants
