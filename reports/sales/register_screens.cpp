/*
 * Ties the name of each sales report screen to a function that creates it, so that the registry
 * can build the screen on request. RegisterScreens() must run before one of these names is asked
 * for; it creates no dialog itself.
 */
#include "reports/sales/register_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/sales/AdvancedRegisterDialog.h"
#include "reports/sales/RegisterDialog.h"
#include "reports/sales/RptRetlCust.h"
#include "reports/sales/RptSManRpt.h"
#include "reports/sales/RptSalMan.h"
#include "reports/sales/RptSalPrdSource.h"
#include "reports/sales/RptSalesNReturn.h"
#include "reports/sales/RptSalesSum.h"
#include "reports/sales/rptShopsVisited.h"

namespace reports::sales {

namespace {

template <typename Screen>
void registerOnce(const char* name) {
    // The lambda ignores the request, so Screen needs a constructor that works without arguments.
    // Each call creates a new object and keeps no pointer to it.
    core::RegisterScreen(QLatin1String(name),
                         [](const core::ScreenRequest&) { return new Screen; });
}

}  // namespace

void RegisterScreens() {
    // The string is the name a screen is looked up by, so renaming a class must not change it
    // unless the callers change too.
    registerOnce<RptSalesNReturn>("RptSalesNReturn");
    registerOnce<RptSalesReport>("RptSalesReport");
    registerOnce<RptPartyWise>("RptPartyWise");
    registerOnce<RptProductWise>("RptProductWise");
    registerOnce<RptSalesDatewise>("RptSalesDatewise");
    registerOnce<RptSummary>("RptSummary");
    registerOnce<RptGrpSal>("RptGrpSal");
    registerOnce<RptSalesSum>("RptSalesSum");
    registerOnce<RptPrdGrpCustPrd>("RptPrdGrpCustPrd");
    registerOnce<RptPrtyWseAdv>("RptPrtyWseAdv");
    registerOnce<RptPrdWseAdv>("RptPrdWseAdv");
    registerOnce<RptDatewiseAdv>("RptDatewiseAdv");
    registerOnce<RptSalPrdSource>("RptSalPrdSource");
    registerOnce<RptSalPrdSourceGrp>("RptSalPrdSourceGrp");
    registerOnce<RptSManRpt>("RptSManRpt");
    registerOnce<RptSalMan>("RptSalMan");
    registerOnce<rptShopsVisited>("rptShopsVisited");
    // The customer reports: a new window for every menu item, in its mode.
    core::RegisterScreen(
        QStringLiteral("RptRetlCust"),
        [](const core::ScreenRequest& request) { return new RptRetlCust(request.intDecide); },
        true);
}

}  // namespace reports::sales
