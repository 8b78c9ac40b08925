/*
 * Ties each screen name to a function that makes the form, so that core can open a screen by name
 * without knowing its class. RegisterScreens() only stores these functions, and has to run before
 * the first screen is asked for.
 */
#include "utilities/ui/register_screens.h"

#include "core/ui/screen_registry.h"
#include "utilities/ui/FrmRecalcRetl.h"
#include "utilities/ui/frmBackUp.h"
#include "utilities/ui/frmDataMng.h"
#include "utilities/ui/frmDelDat.h"
#include "utilities/ui/frmImport.h"
#include "utilities/ui/frmMerge.h"
#include "utilities/ui/frmRestore.h"
#include "utilities/ui/frmUpDatRetl.h"

namespace utilities::ui {

void RegisterScreens() {
    // The form is made when the function is called, not at registration. That matters for forms
    // that read the open company or year while being built, as frmMerge does for its dates. None
    // of the functions here looks at the request.
    core::RegisterScreen(QStringLiteral("frmUpDatRetl"),
                         [](const core::ScreenRequest&) { return new frmUpDatRetl; });
    core::RegisterScreen(QStringLiteral("FrmRecalcRetl"),
                         [](const core::ScreenRequest&) { return new FrmRecalcRetl; });
    core::RegisterScreen(QStringLiteral("frmDataMng"),
                         [](const core::ScreenRequest&) { return new frmDataMng; });
    core::RegisterScreen(QStringLiteral("frmBackUp"),
                         [](const core::ScreenRequest&) { return new frmBackUp; });
    core::RegisterScreen(QStringLiteral("frmDelDat"),
                         [](const core::ScreenRequest&) { return new frmDelDat; });
    core::RegisterScreen(QStringLiteral("frmRestore"),
                         [](const core::ScreenRequest&) { return new frmRestore; });
    core::RegisterScreen(QStringLiteral("frmMerge"),
                         [](const core::ScreenRequest&) { return new frmMerge; });
    // Modal over the opening-stock window, a new one each time.
    core::RegisterScreen(
        QStringLiteral("frmImport"), [](const core::ScreenRequest&) { return new frmImport; },
        true);
}

}  // namespace utilities::ui
