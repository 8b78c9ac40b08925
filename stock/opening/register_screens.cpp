/*
 * Ties three window names to factories in the screen registry. A window is created on the heap
 * only when its factory runs, a new one on each run, and the request handed to the factory is
 * ignored.
 */
#include "stock/opening/register_screens.h"

#include "core/ui/screen_registry.h"
#include "stock/opening/FrmOpStkTP.h"
#include "stock/opening/frmStkNxtYr.h"
#include "stock/opening/frmUpOpStkRate.h"

namespace stock::opening {

void RegisterScreens() {
    // One window, raised when opened again.
    core::RegisterScreen(QStringLiteral("FrmOpStkTP"),
                         [](const core::ScreenRequest&) { return new FrmOpStkTP; });
    core::RegisterScreen(QStringLiteral("frmStkNxtYr"),
                         [](const core::ScreenRequest&) { return new frmStkNxtYr; });
    core::RegisterScreen(QStringLiteral("frmUpOpStkRate"),
                         [](const core::ScreenRequest&) { return new frmUpOpStkRate; });
}

}  // namespace stock::opening
