#include "masters/accounts/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/FrmOpenBal.h"
#include "masters/accounts/RptOpBal.h"

namespace account_masters {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmBilAdjDoc"),
                         [](const core::ScreenRequest&) { return new FrmBilAdjDoc; });
    core::RegisterScreen(QStringLiteral("FrmOpenBal"),
                         [](const core::ScreenRequest&) { return new FrmOpenBal; });
    core::RegisterScreen(QStringLiteral("RptOpBal"),
                         [](const core::ScreenRequest&) { return new RptOpBal; });
}

}  // namespace account_masters
