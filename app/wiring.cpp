#include "app/wiring.h"

#include "core/ui/frmQASelPrdGrp.h"
#include "login/register_screens.h"
#include "settings/register_screens.h"

namespace app {

void WireProgram() {
    login::RegisterScreens();
    settings::RegisterScreens();
    core::InstallProductGroupDialog();
}

}  // namespace app
