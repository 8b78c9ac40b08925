#include "printing/ui/register_screens.h"

#include "core/ui/screen_registry.h"
#include "printing/ui/frmPrnFrmt.h"

namespace printing::ui {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmPrnFrmt"),
                         [](const core::ScreenRequest&) { return new frmPrnFrmt; });
}

}  // namespace printing::ui
