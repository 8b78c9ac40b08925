#include "purchase/variants/retail/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"
#include "purchase/variants/voucher/FrmPur.h"

namespace purchase::variants {

void RegisterBasicPurchaseScreens() {
    core::RegisterScreen(QStringLiteral("FrmPurRetlTP"),
                         [](const core::ScreenRequest&) { return new FrmPurRetlTP; });
    core::RegisterScreen(QStringLiteral("FrmPur"),
                         [](const core::ScreenRequest&) { return new FrmPur; });
}

}  // namespace purchase::variants
