#include "utilities/ui/register_screens.h"

#include "core/ui/screen_registry.h"
#include "utilities/ui/frmMerge.h"
#include "utilities/ui/frmUpDatRetl.h"

namespace utilities::ui {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmUpDatRetl"),
                         [](const core::ScreenRequest&) { return new frmUpDatRetl; });
    core::RegisterScreen(QStringLiteral("frmMerge"),
                         [](const core::ScreenRequest&) { return new frmMerge; });
}

}  // namespace utilities::ui
