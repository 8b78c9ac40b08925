#include "settings/register_screens.h"

#include "core/screen_registry.h"
#include "settings/frmFormSetting.h"

namespace settings {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmFormSetting"),
                         [](const core::ScreenRequest&) { return new frmFormSetting; });
}

}  // namespace settings
