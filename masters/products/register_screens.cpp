#include "masters/products/register_screens.h"

#include "core/ui/screen_registry.h"
#include "masters/products/FrmImpPrd.h"
#include "masters/products/FrmPrdSelect.h"
#include "masters/products/FrmProductAddMaster.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/frmFullPrdMst.h"
#include "masters/products/frmPrdCap.h"
#include "masters/products/frmPrdClean.h"
#include "masters/products/frmPrdExtFldMst.h"
#include "masters/products/frmPrdMst.h"
#include "masters/products/frmUnitMaster.h"
#include "masters/products/search/frmSrchPrd.h"

namespace products {

void RegisterScreens() {
    core::RegisterScreen(QStringLiteral("FrmProductMaster"),
                         [](const core::ScreenRequest&) { return new FrmProductMaster; });
    core::RegisterScreen(QStringLiteral("frmUnitMaster"),
                         [](const core::ScreenRequest&) { return new frmUnitMaster; });
    core::RegisterScreen(QStringLiteral("frmPrdMst"),
                         [](const core::ScreenRequest&) { return new frmPrdMst; });
    core::RegisterScreen(QStringLiteral("frmPrdCap"),
                         [](const core::ScreenRequest&) { return new frmPrdCap; });
    core::RegisterScreen(QStringLiteral("frmPrdExtFldMst"),
                         [](const core::ScreenRequest&) { return new frmPrdExtFldMst; });
    // Opened by name it adds a product for a sub group chosen in its boxes.
    core::RegisterScreen(
        QStringLiteral("FrmProductAddMaster"),
        [](const core::ScreenRequest&) { return new FrmProductAddMaster(true, 0, 0); }, true);
    core::RegisterScreen(QStringLiteral("frmFullPrdMst"),
                         [](const core::ScreenRequest&) { return new frmFullPrdMst; });
    core::RegisterScreen(QStringLiteral("FrmImpPrd"),
                         [](const core::ScreenRequest&) { return new FrmImpPrd; });
    core::RegisterScreen(QStringLiteral("frmPrdClean"),
                         [](const core::ScreenRequest&) { return new frmPrdClean; });
    // The one popup of the bill grids, loaded hidden with its lists read
    // afresh (after each login).
    core::RegisterScreen(QStringLiteral("FrmPrdSelect"),
                         [](const core::ScreenRequest&) { return FrmPrdSelect::Load(); });
    // The product search of the entry grids, run modally by its caller.
    core::RegisterScreen(QStringLiteral("frmSrchPrd"),
                         [](const core::ScreenRequest&) { return new search::frmSrchPrd; });
}

}  // namespace products
