/*
 * Ties each retail bill screen's name to a function that builds it, so that other code can open a
 * screen by name without including its class.
 */
#include "sales/variants/retail/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/variants/retail/FrmSalCounter.h"
#include "sales/variants/retail/FrmSalRetTP.h"
#include "sales/variants/retail/FrmSalRetl.h"
#include "sales/variants/retail/FrmSales141.h"

namespace sales::retail {

// Must run before one of these names is asked for. Nothing is built here: each call of a
// registered function makes a new screen, and the request passed to it is ignored.
void RegisterRetailScreens() {
    core::RegisterScreen(QStringLiteral("FrmSalRetl"),
                         [](const core::ScreenRequest&) { return new FrmSalRetl; });
    core::RegisterScreen(QStringLiteral("FrmSalCounter"),
                         [](const core::ScreenRequest&) { return new FrmSalCounter; });
    core::RegisterScreen(QStringLiteral("FrmSales141"),
                         [](const core::ScreenRequest&) { return new FrmSales141; });
    core::RegisterScreen(QStringLiteral("FrmSalRetTP"),
                         [](const core::ScreenRequest&) { return new FrmSalRetTP; });
}

}  // namespace sales::retail
