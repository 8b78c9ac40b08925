#include "accounts/registers/register_screens.h"

#include "accounts/registers/rptBWOST.h"
#include "accounts/registers/rptBWOSTGrp.h"
#include "core/ui/screen_registry.h"

namespace accounts::registers {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptBWOST"),
                         [](const core::ScreenRequest&) { return new rptBWOST; });
    core::RegisterScreen(QStringLiteral("rptBWOSTGrp"),
                         [](const core::ScreenRequest&) { return new rptBWOSTGrp; });
}

}  // namespace accounts::registers
