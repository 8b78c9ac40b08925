#include "masters/products/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/products/FrmProductMaster.h"

namespace products {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmProductMaster"),
                         [](const core::ScreenRequest&) { return new FrmProductMaster; });
}

}  // namespace products
