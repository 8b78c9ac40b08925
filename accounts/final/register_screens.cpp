#include "accounts/final/register_screens.h"

#include "accounts/final/frmTotBal.h"
#include "accounts/final/rptTotBal.h"
#include "core/ui/screen_registry.h"

namespace accounts::final_accounts {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptTotBal"),
                         [](const core::ScreenRequest&) { return new rptTotBal; });
    core::RegisterScreen(QStringLiteral("frmTotBal"),
                         [](const core::ScreenRequest&) { return frmTotBal::Create(); });
}

}  // namespace accounts::final_accounts
