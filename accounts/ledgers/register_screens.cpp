#include "accounts/ledgers/register_screens.h"

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/rptLedger.h"
#include "core/ui/screen_registry.h"

namespace accounts::ledgers {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptLedger"),
                         [](const core::ScreenRequest&) { return new rptLedger; });
    core::RegisterScreen(QStringLiteral("frmLedger"),
                         [](const core::ScreenRequest&) { return frmLedger::Create(); });
}

}  // namespace accounts::ledgers
