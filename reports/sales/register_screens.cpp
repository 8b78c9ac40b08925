#include "reports/sales/register_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/sales/RptSalesNReturn.h"

namespace reports::sales {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("RptSalesNReturn"),
                         [](const core::ScreenRequest&) { return new RptSalesNReturn; });
}

}  // namespace reports::sales
