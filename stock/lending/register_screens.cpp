#include "stock/lending/register_screens.h"

#include "core/ui/screen_registry.h"
#include "stock/lending/FrmBookIss.h"
#include "stock/lending/FrmBookRec.h"
#include "stock/lending/RptLibDly.h"
#include "stock/lending/RptMmbrTrans.h"

namespace stock::lending {

void RegisterScreens() {
    // No menu item opens the lending screens; they are reachable by their
    // names, each kept once.
    core::RegisterScreen(QStringLiteral("FrmBookIss"),
                         [](const core::ScreenRequest&) { return new FrmBookIss; });
    core::RegisterScreen(QStringLiteral("FrmBookRec"),
                         [](const core::ScreenRequest&) { return new FrmBookRec; });
    core::RegisterScreen(QStringLiteral("RptMmbrTrans"),
                         [](const core::ScreenRequest&) { return new RptMmbrTrans; });
    core::RegisterScreen(QStringLiteral("RptLibDly"),
                         [](const core::ScreenRequest&) { return new RptLibDly; });
}

}  // namespace stock::lending
