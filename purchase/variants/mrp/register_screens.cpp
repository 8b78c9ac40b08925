/*
 * Ties the screen's name to a factory that makes a new, parentless screen per request and ignores
 * the request's contents.
 */
#include "purchase/variants/mrp/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/variants/mrp/FrmPurMRP.h"

namespace purchase::variants {

void RegisterPurMRPScreen() {
    core::RegisterScreen(QStringLiteral("FrmPurMRP"),
                         [](const core::ScreenRequest&) { return new FrmPurMRP; });
}

}  // namespace purchase::variants
