#include "sales/counter/register_screens.h"

#include "core/ui/screen_registry.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"

namespace sales::counter {

void RegisterScreens() {
    // A new window each time: several counters may stand side by side.
    core::RegisterScreen(
        QStringLiteral("FrmSalCounterTP"),
        [](const core::ScreenRequest& request) { return new FrmSalCounterTP(request.intDecide); },
        true);
    // The customer master opened alone (without a counter window): it stays
    // open for the next customer after each save.
    core::RegisterScreen(QStringLiteral("FrmCNTMst"),
                         [](const core::ScreenRequest&) { return new FrmCNTMst; });
}

}  // namespace sales::counter
