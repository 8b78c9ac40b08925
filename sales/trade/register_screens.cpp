/*
 * Fills the screen registry with the trade sales screens, pairing each class name with a function
 * that creates the screen. No screen is created while RegisterScreens runs; that happens when the
 * stored function is called.
 */
#include "sales/trade/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/trade/FrmSalesBill.h"
#include "sales/trade/FrmSalesRet.h"
#include "sales/trade/RptCommReport.h"
#include "sales/trade/frmCommEntry.h"
#include "sales/trade/frmDC.h"
#include "sales/trade/frmMsgMaster.h"
#include "sales/trade/frmQuatation.h"
#include "sales/trade/frmSearchBillDoc.h"
#include "sales/trade/frmTermMaster.h"

namespace sales::trade {

// The functions capture nothing and leave the ScreenRequest unread, so a screen is constructed the
// same way whatever the request holds. A call returns a new object built without a parent
// argument, so its lifetime is up to whoever receives it. A further screen needs its header above
// and an entry here.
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
    // The trade documents, each kept once.
    core::RegisterScreen(QStringLiteral("FrmSalesBill"),
                         [](const core::ScreenRequest&) { return new FrmSalesBill; });
    core::RegisterScreen(QStringLiteral("FrmSalesRet"),
                         [](const core::ScreenRequest&) { return new FrmSalesRet; });
    core::RegisterScreen(QStringLiteral("frmDC"),
                         [](const core::ScreenRequest&) { return new frmDC; });
    core::RegisterScreen(QStringLiteral("frmQuatation"),
                         [](const core::ScreenRequest&) { return new frmQuatation; });
}

}  // namespace sales::trade
