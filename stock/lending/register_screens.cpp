#include "stock/lending/register_screens.h"

#include "core/ui/screen_registry.h"
#include "stock/lending/FrmBookIss.h"

namespace stock::lending {

void RegisterScreens() {
    // No menu item opens the book issue; it is reachable by its name, kept once.
    core::RegisterScreen(QStringLiteral("FrmBookIss"),
                         [](const core::ScreenRequest&) { return new FrmBookIss; });
}

}  // namespace stock::lending
