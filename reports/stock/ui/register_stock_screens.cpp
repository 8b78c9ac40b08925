/*
 * Gives the screen registry a name and a factory for each stock window, so that other code can
 * open one by name without including its header. The factories create a new window at each call
 * and pass it nothing from the request. Entries for report windows come first; those registered
 * with an extra true follow at the end. The names are the class names, except for three that open
 * RptStkVal with a moving kind.
 */
#include "reports/stock/ui/register_stock_screens.h"

#include "core/ui/screen_registry.h"
#include "reports/stock/ui/FrmTransOpt.h"
#include "reports/stock/ui/LVWPrdPrft.h"
#include "reports/stock/ui/LVWStkLdg.h"
#include "reports/stock/ui/LVWStkLdgPrty.h"
#include "reports/stock/ui/LVWStkMnt.h"
#include "reports/stock/ui/LVWStkMntSmpl.h"
#include "reports/stock/ui/LVWStkPos.h"
#include "reports/stock/ui/RptBillWseProfit.h"
#include "reports/stock/ui/RptCodeStk.h"
#include "reports/stock/ui/RptPrdPrice.h"
#include "reports/stock/ui/RptPrdWsePrft.h"
#include "reports/stock/ui/RptRetlStkLedg.h"
#include "reports/stock/ui/RptStkLdgParty.h"
#include "reports/stock/ui/RptStkLdgRate.h"
#include "reports/stock/ui/RptStkLdgTreeSel.h"
#include "reports/stock/ui/RptStkPosTree.h"
#include "reports/stock/ui/RptStkVal.h"
#include "reports/stock/ui/RptStockLedger.h"
#include "reports/stock/ui/frmNoPur.h"
#include "reports/stock/ui/frmProfit.h"
#include "reports/stock/ui/rptBnkStkSt.h"
#include "reports/stock/ui/rptPrdPurRate.h"
#include "reports/stock/ui/rptStkMntDtPrd.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "reports/stock/ui/rptStkMntTreeSel.h"

namespace reports::stock {

void RegisterStockScreens() {
    // The request parameter is unnamed because the factory does not read it. The window is created
    // inside the lambda, when that is called, and not by the registering itself.
    core::RegisterScreen(QStringLiteral("rptStkMntTree"),
                         [](const core::ScreenRequest&) { return new rptStkMntTree; });
    core::RegisterScreen(QStringLiteral("RptStkLdgTreeSel"),
                         [](const core::ScreenRequest&) { return new RptStkLdgTreeSel; });
    // No include above bears the name of this class or of RptStkLdgrTree below. Both arrive
    // through another header, so removing an include that seems unused can break these entries.
    core::RegisterScreen(QStringLiteral("RptStkLdgrTreePrd"),
                         [](const core::ScreenRequest&) { return new RptStkLdgrTreePrd; });
    core::RegisterScreen(QStringLiteral("RptStkLdgrTree"),
                         [](const core::ScreenRequest&) { return new RptStkLdgrTree; });
    core::RegisterScreen(QStringLiteral("RptStkLdgRate"),
                         [](const core::ScreenRequest&) { return new RptStkLdgRate; });
    core::RegisterScreen(QStringLiteral("RptStockLedger"),
                         [](const core::ScreenRequest&) { return new RptStockLedger; });
    core::RegisterScreen(QStringLiteral("RptRetlStkLedg"),
                         [](const core::ScreenRequest&) { return new RptRetlStkLedg; });
    core::RegisterScreen(QStringLiteral("RptStkLdgParty"),
                         [](const core::ScreenRequest&) { return new RptStkLdgParty; });
    core::RegisterScreen(QStringLiteral("RptStkPosTree"),
                         [](const core::ScreenRequest&) { return new RptStkPosTree; });
    core::RegisterScreen(QStringLiteral("RptPrdWsePrft"),
                         [](const core::ScreenRequest&) { return new RptPrdWsePrft; });
    // RptStkVal serves four names. Here it is built without an argument, while the next three
    // entries pass a MovingKind, so a change to that class reaches all four screens.
    core::RegisterScreen(QStringLiteral("RptStkVal"),
                         [](const core::ScreenRequest&) { return new RptStkVal; });
    // The requested name alone decides the kind: "RptFstMovItm" gives MovingKind::Fast, and
    // nothing in the request can alter it.
    core::RegisterScreen(QStringLiteral("RptFstMovItm"), [](const core::ScreenRequest&) {
        return new RptStkVal(MovingKind::Fast);
    });
    // The kind is written into the lambda and not captured, so the factory depends on nothing
    // local to this function and can be called long after it has returned.
    core::RegisterScreen(QStringLiteral("RptSlwMovItm"), [](const core::ScreenRequest&) {
        return new RptStkVal(MovingKind::Slow);
    });
    core::RegisterScreen(QStringLiteral("RptNonMovItm"), [](const core::ScreenRequest&) {
        return new RptStkVal(MovingKind::NonMoving);
    });
    core::RegisterScreen(QStringLiteral("rptStkMntDtPrd"),
                         [](const core::ScreenRequest&) { return new rptStkMntDtPrd; });
    // The parent defaults to null in this constructor, so the new window belongs to no other
    // widget. Whoever receives the pointer has to give it a parent or see to its deletion.
    core::RegisterScreen(QStringLiteral("frmNoPur"),
                         [](const core::ScreenRequest&) { return new frmNoPur; });
    core::RegisterScreen(QStringLiteral("RptBillWseProfit"),
                         [](const core::ScreenRequest&) { return new RptBillWseProfit; });
    core::RegisterScreen(QStringLiteral("RptCodeStk"),
                         [](const core::ScreenRequest&) { return new RptCodeStk; });
    core::RegisterScreen(QStringLiteral("rptPrdPurRate"),
                         [](const core::ScreenRequest&) { return new rptPrdPurRate; });
    core::RegisterScreen(QStringLiteral("RptPrdPrice"),
                         [](const core::ScreenRequest&) { return new RptPrdPrice; });
    core::RegisterScreen(QStringLiteral("rptStkMntTreeSel"),
                         [](const core::ScreenRequest&) { return new rptStkMntTreeSel; });
    // Creating this window builds the controls and blanks the figures but looks up no code, so
    // opening it needs no input beforehand.
    core::RegisterScreen(QStringLiteral("frmProfit"),
                         [](const core::ScreenRequest&) { return new frmProfit; });
    core::RegisterScreen(QStringLiteral("rptBnkStkSt"),
                         [](const core::ScreenRequest&) { return new rptBnkStkSt; });
    // The list windows are shown modally over the report window that wrote
    // the run, which hands it to them before they are shown.
    core::RegisterScreen(
        QStringLiteral("LVWStkMnt"), [](const core::ScreenRequest&) { return new LVWStkMnt; },
        true);
    // The trailing true is what sets this group apart from the entries above. Without it the
    // registry's default would apply and the window would be registered like a report window.
    core::RegisterScreen(
        QStringLiteral("LVWStkMntSmpl"),
        [](const core::ScreenRequest&) { return new LVWStkMntSmpl; }, true);
    core::RegisterScreen(
        QStringLiteral("LVWStkLdg"), [](const core::ScreenRequest&) { return new LVWStkLdg; },
        true);
    // Close to "LVWStkLdg" in name but a class of its own; the text and the class in the lambda
    // have to be changed together.
    core::RegisterScreen(
        QStringLiteral("LVWStkLdgPrty"),
        [](const core::ScreenRequest&) { return new LVWStkLdgPrty; }, true);
    core::RegisterScreen(
        QStringLiteral("LVWStkPos"), [](const core::ScreenRequest&) { return new LVWStkPos; },
        true);
    core::RegisterScreen(
        QStringLiteral("LVWPrdPrft"), [](const core::ScreenRequest&) { return new LVWPrdPrft; },
        true);
    // Takes the same true although its name lacks the LVW prefix: the argument decides how a
    // screen is registered, not the name.
    core::RegisterScreen(
        QStringLiteral("FrmTransOpt"), [](const core::ScreenRequest&) { return new FrmTransOpt; },
        true);
}

}  // namespace reports::stock
