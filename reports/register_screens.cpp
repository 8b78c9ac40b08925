#include "reports/register_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/RptGenPO.h"
#include "reports/RptPrdMst.h"
#include "reports/RptTermMst.h"

namespace reports {

void RegisterScreens() {
    // The user master opens the term list under its own caption.
    core::RegisterScreen(QStringLiteral("RptTermMst"), [](const core::ScreenRequest& request) {
        auto* screen = new RptTermMst;
        if (!request.caption.isEmpty()) screen->setWindowTitle(request.caption);
        return screen;
    });
    // The product explorer and the master-list menus set intDocId first.
    core::RegisterScreen(QStringLiteral("RptPrdMst"),
                         [](const core::ScreenRequest&) { return new RptPrdMst; });
    core::RegisterScreen(QStringLiteral("RptGenPO"),
                         [](const core::ScreenRequest&) { return new RptGenPO; });
}

}  // namespace reports
