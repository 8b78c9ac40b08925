/*
 * Registers one factory under the screen's name; each run of it hands the request's intDecide to a
 * newly allocated form.
 */
#include "purchase/variants/pelor/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"

namespace purchase::pelor {

void RegisterScreens() {
    core::RegisterScreen(
        QStringLiteral("FrmPurRetlPelor"),
        [](const core::ScreenRequest& request) { return new FrmPurRetlPelor(request.intDecide); },
        true);
}

}  // namespace purchase::pelor
