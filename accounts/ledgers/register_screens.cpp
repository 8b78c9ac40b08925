/*
 * Ties seven screen names to small functions that build the matching ledger screen. Registering
 * builds no screen; one comes into being when its function is called, and each of them ignores the
 * request it is given. Five allocate the screen with new, while the two frm screens go through
 * their static Create.
 */
#include "accounts/ledgers/register_screens.h"

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/frmLedgerCash.h"
#include "accounts/ledgers/rptLedgGrp.h"
#include "accounts/ledgers/rptLedgMulti.h"
#include "accounts/ledgers/rptLedger.h"
#include "accounts/ledgers/rptLedgerBank.h"
#include "accounts/ledgers/rptLedgerCash.h"
#include "core/ui/screen_registry.h"

namespace accounts::ledgers {

// The names are plain strings that the compiler cannot check against the classes, so a renamed
// screen needs its string changed here by hand.
void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("rptLedger"),
                         [](const core::ScreenRequest&) { return new rptLedger; });
    core::RegisterScreen(QStringLiteral("rptLedgGrp"),
                         [](const core::ScreenRequest&) { return new rptLedgGrp; });
    core::RegisterScreen(QStringLiteral("rptLedgMulti"),
                         [](const core::ScreenRequest&) { return new rptLedgMulti; });
    core::RegisterScreen(QStringLiteral("frmLedger"),
                         [](const core::ScreenRequest&) { return frmLedger::Create(); });
    core::RegisterScreen(QStringLiteral("rptLedgerCash"),
                         [](const core::ScreenRequest&) { return new rptLedgerCash; });
    core::RegisterScreen(QStringLiteral("rptLedgerBank"),
                         [](const core::ScreenRequest&) { return new rptLedgerBank; });
    core::RegisterScreen(QStringLiteral("frmLedgerCash"),
                         [](const core::ScreenRequest&) { return frmLedgerCash::Create(); });
}

}  // namespace accounts::ledgers
