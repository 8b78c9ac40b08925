/*
 * Gives the screen registry a name and a creating function for each of four screens, so that no
 * screen is built at the time of registration. The functions ignore the request and return a new
 * widget without a parent, or null when the stock screen could not load.
 */
#include "masters/products/stock_info/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/products/stock_info/FrmPrdStk.h"
#include "masters/products/stock_info/frmChngRate.h"
#include "masters/products/stock_info/frmPrdInfo.h"
#include "masters/products/stock_info/frmUDRateSource.h"

namespace stock_info {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmUDRateSource"),
                         [](const core::ScreenRequest&) { return new frmUDRateSource; });
    core::RegisterScreen(QStringLiteral("frmChngRate"),
                         [](const core::ScreenRequest&) { return new frmChngRate; });
    core::RegisterScreen(QStringLiteral("frmPrdInfo"),
                         [](const core::ScreenRequest&) { return new frmPrdInfo; });
    // A company without products has been told so, and nothing opens.
    core::RegisterScreen(QStringLiteral("FrmPrdStk"), [](const core::ScreenRequest&) -> QWidget* {
        auto* screen = new FrmPrdStk;
        if (screen->isLoaded()) return screen;
        // Nothing else owns the screen yet, so it has to be deleted here.
        delete screen;
        return nullptr;
    });
}

}  // namespace stock_info
