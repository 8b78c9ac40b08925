#include "sales/trade/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/trade/RptCommReport.h"
#include "sales/trade/frmCommEntry.h"
#include "sales/trade/frmMsgMaster.h"
#include "sales/trade/frmSearchBillDoc.h"
#include "sales/trade/frmTermMaster.h"

namespace sales::trade {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmTermMaster"),
                         [](const core::ScreenRequest&) { return new frmTermMaster; });
    core::RegisterScreen(QStringLiteral("frmMsgMaster"),
                         [](const core::ScreenRequest&) { return new frmMsgMaster; });
    core::RegisterScreen(QStringLiteral("frmCommEntry"),
                         [](const core::ScreenRequest&) { return new frmCommEntry; });
    core::RegisterScreen(QStringLiteral("RptCommReport"),
                         [](const core::ScreenRequest&) { return new RptCommReport; });
    core::RegisterScreen(QStringLiteral("frmSearchBillDoc"),
                         [](const core::ScreenRequest&) { return new frmSearchBillDoc; });
}

}  // namespace sales::trade
