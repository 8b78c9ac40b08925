/*
 * Ties screen names to factory functions, so that a screen can be opened by name without its
 * caller including the class. Registering builds no window; each factory makes a new one when it
 * is called and ignores the request's details. The names are lookup keys and must agree with those
 * used to ask for a screen.
 */
#include "masters/accounts/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/FrmOpenBal.h"
#include "masters/accounts/RptOpBal.h"
#include "masters/accounts/frmActGrpMst.h"
#include "masters/accounts/frmActMst.h"
#include "masters/accounts/frmActMstRp.h"

namespace account_masters {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmBilAdjDoc"),
                         [](const core::ScreenRequest&) { return new FrmBilAdjDoc; });
    core::RegisterScreen(QStringLiteral("FrmOpenBal"),
                         [](const core::ScreenRequest&) { return new FrmOpenBal; });
    core::RegisterScreen(QStringLiteral("RptOpBal"),
                         [](const core::ScreenRequest&) { return new RptOpBal; });
    // frmActMst is registered twice: here with the default Child variant, below as Counter under
    // its own name.
    core::RegisterScreen(QStringLiteral("frmActMst"),
                         [](const core::ScreenRequest&) { return new frmActMst; });
    // The counter screens' own account master: a modal dialog, exec() it.
    core::RegisterScreen(QStringLiteral("frmActMstNM"), [](const core::ScreenRequest&) {
        return new frmActMst(ActMstVariant::Counter);
    });
    core::RegisterScreen(QStringLiteral("frmActGrpMst"),
                         [](const core::ScreenRequest&) { return new frmActGrpMst; });
    core::RegisterScreen(QStringLiteral("frmActMstRp"),
                         [](const core::ScreenRequest&) { return new frmActMstRp; });
}

}  // namespace account_masters
