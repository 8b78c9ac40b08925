#include "purchase/variants/retail/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"

namespace purchase::variants {

void RegisterBasicPurchaseScreens() {
    core::RegisterScreen(QStringLiteral("FrmPurRetlTP"),
                         [](const core::ScreenRequest&) { return new FrmPurRetlTP; });
}

}  // namespace purchase::variants
