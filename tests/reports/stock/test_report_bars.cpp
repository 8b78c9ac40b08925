/*
 * Tests that each stock report moves its progress bar once per product while it runs. Small
 * functions open a window, choose its products and the printer, and return it with its bar and OK
 * button. One test then goes through all the reports, clicks OK on each and checks the bar's
 * steps, a single report sent and no message box. The shop is filled to 16 products first, and the
 * bar's expected maximum rests on that number.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "core/clock.h"
#include "platform/reports/report_engine.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/RptPrdPrice.h"
#include "reports/stock/ui/RptPrdWsePrft.h"
#include "reports/stock/ui/RptStkLdgTreeSel.h"
#include "reports/stock/ui/RptStkPosTree.h"
#include "reports/stock/ui/RptStkVal.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptBnkStkSt.h"
#include "reports/stock/ui/rptStkMntDtPrd.h"
#include "reports/stock/ui/rptStkMntTreeSel.h"
#include "stock_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"

using namespace reports::stock;

namespace {

// A window ready for its "&Ok": every product chosen, sent to the printer.
struct OpenedReport {
    // The window owns the bar and the button, so the two pointers below are valid only while it
    // lives.
    std::unique_ptr<QWidget> window;
    QProgressBar* bar = nullptr;
    QPushButton* ok = nullptr;
};

// Serves the windows that share these member names: two dates, a product tree, OptDest, PrgBar and
// cmdOk.
template <typename Window>
OpenedReport ByTreeToPrinter() {
    auto window = std::make_unique<Window>();
    window->dtpStartDate->setDate(QDate(2024, 5, 1));
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    // A real click is used because it emits the clicked signal, which setChecked does not.
    window->panel->chSel->click();
    window->OptDest[1]->setChecked(true);
    // The pointers are taken before the return, because moving the window into the result leaves
    // the local pointer null.
    QProgressBar* bar = window->PrgBar;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

OpenedReport LedgerByTree() {
    auto window = std::make_unique<RptStkLdgTreeSel>();
    // Only the end date is set; the window keeps its own start date.
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->panel->chSel->click();
    window->optPrinter->setChecked(true);
    QProgressBar* bar = window->PrgBar1;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

OpenedReport PositionByTree() {
    auto window = std::make_unique<RptStkPosTree>();
    window->panel->chSel->click();
    window->OptDest[1]->setChecked(true);
    QProgressBar* bar = window->PrgBar;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

OpenedReport DateWiseOfAll() {
    auto window = std::make_unique<rptStkMntDtPrd>();
    window->dtpStartDate->setDate(QDate(2024, 5, 1));
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    // This window has no tree to tick here; one box selects all products.
    window->chkSelAll->click();
    window->destination.printer->setChecked(true);
    QProgressBar* bar = window->PrgBar1;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

OpenedReport ProfitByTree() {
    auto window = std::make_unique<RptPrdWsePrft>();
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->panel->chSel->click();
    window->optPrinter->setChecked(true);
    QProgressBar* bar = window->PrgBar1;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

// The profit by sales steps its products while their sale lines are read.
OpenedReport ProfitBySalesByTree() {
    OpenedReport report = ProfitByTree();
    // The cast is valid because ProfitByTree has just created exactly this type and merely returns
    // it as a QWidget.
    static_cast<RptPrdWsePrft*>(report.window.get())->OptSale->click();
    return report;
}

OpenedReport PriceListOfAll() {
    // No product is picked, and the price list then takes in all of them.
    auto window = std::make_unique<RptPrdPrice>();
    window->ChkPur->setChecked(true);
    window->destination.options.printer->setChecked(true);
    QProgressBar* bar = window->PrgBar1;
    QPushButton* ok = window->CmdOk;
    return {std::move(window), bar, ok};
}

// Called without an argument it opens the plain valuation, and with a MovingKind the slow or
// non-moving report. Only those two are given a start date.
template <typename... Kind>
OpenedReport ValuedToPrinter(Kind... kind) {
    auto window = std::make_unique<RptStkVal>(kind...);
    if (sizeof...(kind) > 0) window->dtpFrDt->setDate(QDate(2024, 5, 1));
    window->OptDest[1]->setChecked(true);
    QProgressBar* bar = window->PrgBar;
    QPushButton* ok = window->cmdOk;
    return {std::move(window), bar, ok};
}

class StockReportBars : public ::testing::Test {
  protected:
    StockReportBars() {
        RegisterStockScreens();
        core::SetTodayForTests(QDate(2024, 6, 30));
        // Twelve shirts on top of the shop's four products make the 16 steps expected below.
        shop.AddShirts(12);
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord&) { ++reportsRun; });
    }
    ~StockReportBars() override {
        // The watcher holds a pointer to this fixture, so it has to go before the fixture does.
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }

    testing_support::StockShop shop;
    testing_support::BoxRecorder boxes;
    int reportsRun = 0;
};

// Each report moves its bar one step per product of its run: the shop's
// four products and twelve more shirts.
TEST_F(StockReportBars, EachRunStepsThroughItsProducts) {
    // The table holds functions and not windows, so each window is opened in its own turn and
    // closed before the next. The valuation needs lambdas to pass its kind.
    const std::vector<std::pair<const char*, std::function<OpenedReport()>>> reports{
        {"stock ledger", LedgerByTree},
        {"stock position", PositionByTree},
        {"date-wise movement", DateWiseOfAll},
        {"movement by selection", ByTreeToPrinter<rptStkMntTreeSel>},
        {"bank stock statement", ByTreeToPrinter<rptBnkStkSt>},
        {"product profit", ProfitByTree},
        {"product profit by sales", ProfitBySalesByTree},
        {"price list", PriceListOfAll},
        {"stock valuation", [] { return ValuedToPrinter(); }},
        {"slow moving items", [] { return ValuedToPrinter(MovingKind::Slow); }},
        {"non-moving items", [] { return ValuedToPrinter(MovingKind::NonMoving); }}};
    for (const auto& [name, open] : reports) {
        SCOPED_TRACE(name);
        OpenedReport report = open();
        // The recorder is attached before the click, as the whole run happens inside it. Declared
        // after the report, it is also destroyed before the window and its bar.
        testing_support::BarSteps steps(report.bar);
        // The counter runs on through all the reports, so each one is measured against its value
        // just before the click.
        const int before = reportsRun;
        report.ok->click();
        EXPECT_EQ(reportsRun, before + 1);
        // The number of values is a lower bound, since the bar's resting value may count besides
        // the 16 steps. The maximum is checked exactly.
        EXPECT_GE(steps.distinct(), 16u);
        EXPECT_EQ(report.bar->maximum(), 16);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

}  // namespace
