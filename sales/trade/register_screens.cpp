#include "sales/trade/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/trade/frmMsgMaster.h"
#include "sales/trade/frmTermMaster.h"

namespace sales_trade {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmTermMaster"),
                         [](const core::ScreenRequest&) { return new frmTermMaster; });
    core::RegisterScreen(QStringLiteral("frmMsgMaster"),
                         [](const core::ScreenRequest&) { return new frmMsgMaster; });
}

}  // namespace sales_trade
