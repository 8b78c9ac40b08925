/*
 * Gives the screen registry one factory per final accounts screen, keyed by name. The entry
 * screens are simply constructed, while the list windows go through their static Create.
 */
#include "accounts/final/register_screens.h"

#include "accounts/final/FrmBS.h"
#include "accounts/final/FrmPNL.h"
#include "accounts/final/FrmSchedule.h"
#include "accounts/final/RptBS.h"
#include "accounts/final/RptPNL.h"
#include "accounts/final/RptSchedule.h"
#include "accounts/final/frmActTally.h"
#include "accounts/final/frmTotBal.h"
#include "accounts/final/rptTotBal.h"
#include "core/ui/screen_registry.h"

namespace accounts::final_accounts {

// The names must match the ones used to open a screen: frmTotBal::ShowFor asks the registry for
// "frmTotBal". The factories ignore the request they are given.
void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptTotBal"),
                         [](const core::ScreenRequest&) { return new rptTotBal; });
    // Create takes the run id that ShowFor left behind; opened by name before any ShowFor, the
    // window lists run 0.
    core::RegisterScreen(QStringLiteral("frmTotBal"),
                         [](const core::ScreenRequest&) { return frmTotBal::Create(); });
    core::RegisterScreen(QStringLiteral("RptSchedule"),
                         [](const core::ScreenRequest&) { return new RptSchedule; });
    core::RegisterScreen(QStringLiteral("FrmSchedule"),
                         [](const core::ScreenRequest&) { return FrmSchedule::Create(); });
    core::RegisterScreen(QStringLiteral("RptPNL"),
                         [](const core::ScreenRequest&) { return new RptPNL; });
    core::RegisterScreen(QStringLiteral("FrmPNL"),
                         [](const core::ScreenRequest&) { return FrmPNL::Create(); });
    core::RegisterScreen(QStringLiteral("RptBS"),
                         [](const core::ScreenRequest&) { return new RptBS; });
    core::RegisterScreen(QStringLiteral("FrmBS"),
                         [](const core::ScreenRequest&) { return FrmBS::Create(); });
    // The factory only constructs the window; no level is built until the opener sets the hidden
    // fields and calls DecideDisp.
    core::RegisterScreen(QStringLiteral("frmActTally"),
                         [](const core::ScreenRequest&) { return new frmActTally; });
}

}  // namespace accounts::final_accounts
