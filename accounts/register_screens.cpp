#include "accounts/register_screens.h"

#include "accounts/frmRecVchrWP.h"
#include "core/ui/screen_registry.h"

namespace accounts {

void RegisterScreens() {
    // Each voucher screen is kept once.
    core::RegisterScreen(QStringLiteral("frmRecVchrWP"),
                         [](const core::ScreenRequest&) { return new frmRecVchrWP; });
}

}  // namespace accounts
