#include "stock/adjustments/register_screens.h"

#include "core/ui/screen_registry.h"
#include "stock/adjustments/FrmExcsStk.h"
#include "stock/adjustments/FrmPhysStk.h"
#include "stock/adjustments/FrmShortStk.h"

namespace stock::adjustments {

void RegisterScreens() {
    // Each kept once; no menu opens the shortage screen, but it is reachable
    // by name.
    core::RegisterScreen(QStringLiteral("FrmExcsStk"),
                         [](const core::ScreenRequest&) { return new FrmExcsStk; });
    core::RegisterScreen(QStringLiteral("FrmShortStk"),
                         [](const core::ScreenRequest&) { return new FrmShortStk; });
    core::RegisterScreen(QStringLiteral("FrmPhysStk"),
                         [](const core::ScreenRequest&) { return new FrmPhysStk; });
}

}  // namespace stock::adjustments
