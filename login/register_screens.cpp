#include "login/register_screens.h"

#include <QMainWindow>

#include "core/context.h"
#include "core/ui/main_window.h"
#include "core/ui/screen_registry.h"
#include "login/RptActivityLog.h"
#include "login/frmCompInfo.h"
#include "login/frmLoginRtl.h"

namespace login {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmCompInfo"),
                         [](const core::ScreenRequest&) { return new frmCompInfo; });
    // The login acts on the main window's menus and toolbar.
    core::RegisterScreen(QStringLiteral("frmLoginRtl"), [](const core::ScreenRequest&) {
        return new frmLoginRtl(core::MainWindow());
    });
    core::RegisterScreen(QStringLiteral("RptActivityLog"),
                         [](const core::ScreenRequest&) { return new RptActivityLog; });
}

}  // namespace login
