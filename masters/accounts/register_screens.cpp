#include "masters/accounts/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/accounts/FrmBilAdjDoc.h"

namespace account_masters {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmBilAdjDoc"),
                         [](const core::ScreenRequest&) { return new FrmBilAdjDoc; });
}

}  // namespace account_masters
