#include "stock/conversion/register_screens.h"

#include "core/ui/screen_registry.h"
#include "stock/conversion/FrmMatConv.h"

namespace stock::conversion {

void RegisterScreens() {
    // Kept once; the menu opens it in the conversion mode.
    core::RegisterScreen(QStringLiteral("FrmMatConv"), [](const core::ScreenRequest& request) {
        return new FrmMatConv(request.intDecide > 0 ? request.intDecide : 2);
    });
}

}  // namespace stock::conversion
