#include "settings/register_screens.h"

#include "core/ui/screen_registry.h"
#include "settings/frmFormDef.h"
#include "settings/frmFormSetting.h"
#include "settings/frmPrdSet.h"

namespace settings {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmFormSetting"),
                         [](const core::ScreenRequest&) { return new frmFormSetting; });
    core::RegisterScreen(QStringLiteral("frmFormDef"),
                         [](const core::ScreenRequest&) { return new frmFormDef; });
    core::RegisterScreen(QStringLiteral("frmPrdSet"),
                         [](const core::ScreenRequest&) { return new frmPrdSet; });
}

}  // namespace settings
