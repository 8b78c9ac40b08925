/*
 * Registers the two screens under the names used to open them; each factory ignores its request
 * and returns a new widget without a parent.
 */
#include "schemes/ui/register_screens.h"

#include "core/ui/screen_registry.h"
#include "schemes/ui/FrmIncenMst.h"
#include "schemes/ui/FrmSchExplNew.h"

namespace schemes::ui {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmSchExplNew"),
                         [](const core::ScreenRequest&) { return new FrmSchExplNew; });
    core::RegisterScreen(QStringLiteral("FrmIncenMst"),
                         [](const core::ScreenRequest&) { return new FrmIncenMst; });
}

}  // namespace schemes::ui
