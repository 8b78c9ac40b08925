/*
 * Registers two printing screens with the core registry, each under its own class name and with a
 * factory that ignores the request and returns a new screen.
 */
#include "printing/ui/register_screens.h"

#include "core/ui/screen_registry.h"
#include "printing/ui/frmPrnFrmt.h"
#include "printing/ui/frmPrntFrmt.h"

namespace printing::ui {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmPrnFrmt"),
                         [](const core::ScreenRequest&) { return new frmPrnFrmt; });
    core::RegisterScreen(QStringLiteral("frmPrntFrmt"),
                         [](const core::ScreenRequest&) { return new frmPrntFrmt; });
}

}  // namespace printing::ui
