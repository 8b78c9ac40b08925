/*
 * Binds twelve screen names to factories that build the matching screen. Registering creates no
 * widget; a screen comes into being only when its factory is run, and each run makes a new one.
 * The factories ignore the request they are given.
 */
#include "login/register_screens.h"

#include <QMainWindow>

#include "core/context.h"
#include "core/ui/main_window.h"
#include "core/ui/screen_registry.h"
#include "login/RptActivityLog.h"
#include "login/UserMngRetl.h"
#include "login/frmChangePwd.h"
#include "login/frmChnPwdEdt.h"
#include "login/frmCompEditRtl.h"
#include "login/frmCompInfo.h"
#include "login/frmDelCmpYr.h"
#include "login/frmDocSec.h"
#include "login/frmGenYear.h"
#include "login/frmLoginRtl.h"
#include "login/frmUpBalStk.h"
#include "login/frmUserMaster.h"

namespace login {

void RegisterScreens() {
    // The name is a plain string, so renaming the class does not change it; code that asks for the
    // screen must use the same spelling. The factory returns a bare pointer and keeps no copy.
    core::RegisterScreen(QStringLiteral("frmCompInfo"),
                         [](const core::ScreenRequest&) { return new frmCompInfo; });
    core::RegisterScreen(QStringLiteral("frmCompEditRtl"), [](const core::ScreenRequest&) {
        auto* screen = new frmCompEditRtl;
        // Loading is a separate step after construction for this screen, and it is done before the
        // pointer is handed out.
        screen->Form_Load();
        return screen;
    });
    // The login acts on the main window's menus and toolbar.
    core::RegisterScreen(QStringLiteral("frmLoginRtl"), [](const core::ScreenRequest&) {
        // The main window is looked up when the factory runs, not at registration, so it need not
        // exist yet when RegisterScreens is called.
        return new frmLoginRtl(core::MainWindow());
    });
    core::RegisterScreen(QStringLiteral("frmUserMaster"),
                         [](const core::ScreenRequest&) { return new frmUserMaster; });
    core::RegisterScreen(QStringLiteral("UserMngRetl"),
                         [](const core::ScreenRequest&) { return new UserMngRetl; });
    core::RegisterScreen(QStringLiteral("frmChangePwd"),
                         [](const core::ScreenRequest&) { return new frmChangePwd; });
    core::RegisterScreen(QStringLiteral("frmChnPwdEdt"),
                         [](const core::ScreenRequest&) { return new frmChnPwdEdt; });
    core::RegisterScreen(QStringLiteral("RptActivityLog"),
                         [](const core::ScreenRequest&) { return new RptActivityLog; });
    core::RegisterScreen(QStringLiteral("frmGenYear"),
                         [](const core::ScreenRequest&) { return new frmGenYear; });
    core::RegisterScreen(QStringLiteral("frmDelCmpYr"),
                         [](const core::ScreenRequest&) { return new frmDelCmpYr; });
    core::RegisterScreen(QStringLiteral("frmUpBalStk"),
                         [](const core::ScreenRequest&) { return new frmUpBalStk; });
    // Each class needs its full header included above, since a forward declaration is not enough
    // for new.
    core::RegisterScreen(QStringLiteral("frmDocSec"),
                         [](const core::ScreenRequest&) { return new frmDocSec; });
}

}  // namespace login
