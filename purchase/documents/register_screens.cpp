/*
 * Fills the screen registry with the windows of this module: a name is tied to a small factory,
 * and no window is built until the registry calls that factory. The factories ignore the request
 * they are handed, so the windows start the same whoever opens them. RegisterScreens has to run
 * before anything asks for one of these names.
 */
#include "purchase/documents/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/documents/FrmPurRet.h"
#include "purchase/documents/FrmSalHstry.h"
#include "purchase/documents/FrmSrchOrd.h"
#include "purchase/documents/PoReportDialog.h"
#include "purchase/documents/RptPOAll.h"
#include "purchase/documents/frmGRN.h"
#include "purchase/documents/frmPOExp.h"
#include "purchase/documents/frmPONew.h"

namespace purchase::documents {

// Each kept once: the menu raises the open one.
void RegisterScreens() {
    // The string is the key a menu or another screen opens the window by, so changing it here
    // means changing it in those callers too; the compiler can't notice a mismatch.
    core::RegisterScreen(QStringLiteral("frmGRN"),
                         [](const core::ScreenRequest&) { return new frmGRN; });
    core::RegisterScreen(QStringLiteral("FrmPurRet"),
                         [](const core::ScreenRequest&) { return new FrmPurRet; });
    core::RegisterScreen(QStringLiteral("frmPONew"),
                         [](const core::ScreenRequest&) { return new frmPONew; });
    core::RegisterScreen(QStringLiteral("frmPOExp"),
                         [](const core::ScreenRequest&) { return new frmPOExp; });
    // The explorer's order print and reports.
    core::RegisterScreen(QStringLiteral("RptPOAll"),
                         [](const core::ScreenRequest&) { return new RptPOAll; });
    core::RegisterScreen(QStringLiteral("RptPOPrtyWise"),
                         [](const core::ScreenRequest&) { return new RptPOPrtyWise; });
    core::RegisterScreen(QStringLiteral("RptPOPrdWise"),
                         [](const core::ScreenRequest&) { return new RptPOPrdWise; });
    core::RegisterScreen(QStringLiteral("RptPODateWise"),
                         [](const core::ScreenRequest&) { return new RptPODateWise; });
    // Opened modally, by name, by the screens that make a document from an
    // order; a new one each time.
    core::RegisterScreen(
        QStringLiteral("FrmSrchOrd"), [](const core::ScreenRequest&) { return new FrmSrchOrd; },
        true);
    // The closing true is the same flag FrmSrchOrd passes: without it this one would be registered
    // as a window kept once.
    core::RegisterScreen(
        QStringLiteral("FrmSalHstry"), [](const core::ScreenRequest&) { return new FrmSalHstry; },
        true);
}

}  // namespace purchase::documents
