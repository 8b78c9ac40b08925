/*
 * Ties each screen's name to a small function that creates the screen. Nothing is built while
 * registering; a screen comes into being only when its function is called. The functions capture
 * nothing, so they stay valid after RegisterScreens returns, and they ignore the request they are
 * given.
 */
#include "accounts/register_screens.h"

#include "accounts/FrmReNumVchr.h"
#include "accounts/RptVoucherWP.h"
#include "accounts/frmCashDep.h"
#include "accounts/frmCashWi.h"
#include "accounts/frmJVCdtWP.h"
#include "accounts/frmJVDbtWP.h"
#include "accounts/frmJVWP.h"
#include "accounts/frmPayVchrWP.h"
#include "accounts/frmRecVchrWP.h"
#include "core/ui/screen_registry.h"

namespace accounts {

// Every name repeats the spelling of its class, as with the capital F of FrmReNumVchr, and has to
// match the name a screen is opened by.
void RegisterScreens() {
    // Each voucher screen is kept once.
    core::RegisterScreen(QStringLiteral("frmRecVchrWP"),
                         [](const core::ScreenRequest&) { return new frmRecVchrWP; });
    core::RegisterScreen(QStringLiteral("frmPayVchrWP"),
                         [](const core::ScreenRequest&) { return new frmPayVchrWP; });
    core::RegisterScreen(QStringLiteral("frmJVWP"),
                         [](const core::ScreenRequest&) { return new frmJVWP; });
    core::RegisterScreen(QStringLiteral("frmJVDbtWP"),
                         [](const core::ScreenRequest&) { return new frmJVDbtWP; });
    core::RegisterScreen(QStringLiteral("frmJVCdtWP"),
                         [](const core::ScreenRequest&) { return new frmJVCdtWP; });
    core::RegisterScreen(QStringLiteral("frmCashDep"),
                         [](const core::ScreenRequest&) { return new frmCashDep; });
    core::RegisterScreen(QStringLiteral("frmCashWi"),
                         [](const core::ScreenRequest&) { return new frmCashWi; });
    // Like the seven before it, this call leaves out the last argument, which the print dialog
    // below sets to true.
    core::RegisterScreen(QStringLiteral("FrmReNumVchr"),
                         [](const core::ScreenRequest&) { return new FrmReNumVchr; });
    // The print dialog starts anew on every opening.
    core::RegisterScreen(
        QStringLiteral("RptVoucherWP"), [](const core::ScreenRequest&) { return new RptVoucherWP; },
        true);
}

}  // namespace accounts
