/*
 * Hands the screen registry a factory that builds a parentless FrmSalCW from the request's
 * intDecide, under that class's name.
 */
#include "sales/variants/common_window/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/variants/common_window/FrmSalCW.h"

namespace sales::variants {

void RegisterCommonWindowScreens() {
    core::RegisterScreen(
        QStringLiteral("FrmSalCW"),
        [](const core::ScreenRequest& request) { return new FrmSalCW(request.intDecide); }, true);
}

}  // namespace sales::variants
