/*
 * Registers four factories by name, each of which allocates a new screen with no parent. The
 * request is ignored, so nothing the opener puts in it reaches these screens.
 */
#include "purchase/variants/retail/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"
#include "purchase/variants/voucher/FrmPur.h"
#include "purchase/variants/voucher/frmPurRegGen.h"
#include "purchase/variants/voucher/frmPurRegParty.h"

namespace purchase::variants {

void RegisterBasicPurchaseScreens() {
    core::RegisterScreen(QStringLiteral("FrmPurRetlTP"),
                         [](const core::ScreenRequest&) { return new FrmPurRetlTP; });
    core::RegisterScreen(QStringLiteral("FrmPur"),
                         [](const core::ScreenRequest&) { return new FrmPur; });
    // The two register dialogs pass these same strings to their own frame as their names, so the
    // text stands in two places.
    core::RegisterScreen(QStringLiteral("frmPurRegGen"),
                         [](const core::ScreenRequest&) { return new frmPurRegGen; });
    core::RegisterScreen(QStringLiteral("frmPurRegParty"),
                         [](const core::ScreenRequest&) { return new frmPurRegParty; });
}

}  // namespace purchase::variants
