#include "accounts/registers/register_screens.h"

#include "accounts/registers/rptBWOST.h"
#include "core/ui/screen_registry.h"

namespace accounts::registers {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptBWOST"),
                         [](const core::ScreenRequest&) { return new rptBWOST; });
}

}  // namespace accounts::registers
