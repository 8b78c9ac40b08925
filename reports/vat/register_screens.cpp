/*
 * Ties the two VAT report windows to the names the screen registry opens them by; each factory
 * ignores its request and makes a new window without a parent.
 */
#include "reports/vat/register_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/vat/register/RptTaxRegNew.h"
#include "reports/vat/rptTaxReportNew.h"

namespace reports::vat {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptTaxReportNew"),
                         [](const core::ScreenRequest&) { return new rptTaxReportNew; });
    core::RegisterScreen(QStringLiteral("RptTaxRegNew"),
                         [](const core::ScreenRequest&) { return new reg::RptTaxRegNew; });
}

}  // namespace reports::vat
