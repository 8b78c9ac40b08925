#include "reports/register_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/RptBill.h"
#include "reports/RptConBillPrn.h"
#include "reports/RptGenPO.h"
#include "reports/RptPrdMst.h"
#include "reports/RptQuotBill.h"
#include "reports/RptSales.h"
#include "reports/RptStock.h"
#include "reports/RptTermMst.h"
#include "reports/RptUnitMst.h"
#include "reports/RptsalesBill.h"
#include "reports/stock/ui/register_stock_screens.h"

namespace reports {

void RegisterScreens() {
    // The user master opens the term list under its own caption.
    core::RegisterScreen(QStringLiteral("RptTermMst"), [](const core::ScreenRequest& request) {
        auto* screen = new RptTermMst;
        if (!request.caption.isEmpty()) screen->setWindowTitle(request.caption);
        return screen;
    });
    // The product explorer and the master-list menus set intDocId first.
    core::RegisterScreen(QStringLiteral("RptPrdMst"),
                         [](const core::ScreenRequest&) { return new RptPrdMst; });
    core::RegisterScreen(QStringLiteral("RptUnitMst"),
                         [](const core::ScreenRequest&) { return new RptUnitMst; });
    // The single-document print dialogs: their openers set intDocId and
    // lngCurTrnId, make one through the registry and run it modally.
    core::RegisterScreen(
        QStringLiteral("RptBill"), [](const core::ScreenRequest&) { return new RptBill; }, true);
    core::RegisterScreen(
        QStringLiteral("RptSales"), [](const core::ScreenRequest&) { return new RptSales; }, true);
    core::RegisterScreen(
        QStringLiteral("RptsalesBill"), [](const core::ScreenRequest&) { return new RptsalesBill; },
        true);
    core::RegisterScreen(
        QStringLiteral("RptQuotBill"), [](const core::ScreenRequest&) { return new RptQuotBill; },
        true);
    core::RegisterScreen(
        QStringLiteral("RptStock"), [](const core::ScreenRequest&) { return new RptStock; }, true);
    core::RegisterScreen(QStringLiteral("RptGenPO"),
                         [](const core::ScreenRequest&) { return new RptGenPO; });
    core::RegisterScreen(QStringLiteral("RptConBillPrn"),
                         [](const core::ScreenRequest&) { return new RptConBillPrn; });
    stock::RegisterStockScreens();
}

}  // namespace reports
