/*
 * Ties ten settings screens to the names under which the screen registry keeps them.
 * RegisterScreens hands the registry one name and one small factory per screen, and no screen is
 * built at that point. A factory creates a new widget on the heap, without a parent, each time it
 * is run. It ignores the request it is given, so a screen opened this way learns nothing from it.
 */
#include "settings/register_screens.h"

#include "core/ui/screen_registry.h"
#include "settings/FrmCodeLenSet.h"
#include "settings/FrmFontSetOL.h"
#include "settings/FrmPrdCdStyle.h"
#include "settings/frmActDef2.h"
#include "settings/frmActDef3.h"
#include "settings/frmDatERP.h"
#include "settings/frmFormDef.h"
#include "settings/frmFormSetting.h"
#include "settings/frmLocAdd.h"
#include "settings/frmPrdSet.h"

namespace settings {

// Each key repeats its class name letter for letter, with both Frm and frm in use, so take the
// spelling from the class when adding a screen.
void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("frmFormSetting"),
                         [](const core::ScreenRequest&) { return new frmFormSetting; });
    core::RegisterScreen(QStringLiteral("frmFormDef"),
                         [](const core::ScreenRequest&) { return new frmFormDef; });
    core::RegisterScreen(QStringLiteral("frmPrdSet"),
                         [](const core::ScreenRequest&) { return new frmPrdSet; });
    core::RegisterScreen(QStringLiteral("FrmPrdCdStyle"),
                         [](const core::ScreenRequest&) { return new FrmPrdCdStyle; });
    core::RegisterScreen(QStringLiteral("FrmCodeLenSet"),
                         [](const core::ScreenRequest&) { return new FrmCodeLenSet; });
    core::RegisterScreen(QStringLiteral("FrmFontSetOL"),
                         [](const core::ScreenRequest&) { return new FrmFontSetOL; });
    core::RegisterScreen(QStringLiteral("frmActDef2"),
                         [](const core::ScreenRequest&) { return new frmActDef2; });
    core::RegisterScreen(QStringLiteral("frmActDef3"),
                         [](const core::ScreenRequest&) { return new frmActDef3; });
    core::RegisterScreen(QStringLiteral("frmLocAdd"),
                         [](const core::ScreenRequest&) { return new frmLocAdd; });
    core::RegisterScreen(QStringLiteral("frmDatERP"),
                         [](const core::ScreenRequest&) { return new frmDatERP; });
}

}  // namespace settings
