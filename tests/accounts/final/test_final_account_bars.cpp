// The progress bars of the trial balance, profit and loss and balance sheet
// screens are hidden until a run and move step by step while "&Ok" builds
// the run (one step per account of the trial balance, one per account group
// of each step of the two column reports) and while the stock values are
// calculated (one per product).

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/final/RptBS.h"
#include "accounts/final/RptPNL.h"
#include "accounts/final/register_screens.h"
#include "accounts/final/rptTotBal.h"
#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "final_accounts_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/drill_lists.h"
#include "support/year_fixture.h"

namespace final_accounts_testing {
namespace {

using accounts::final_accounts::RptBS;
using accounts::final_accounts::RptPNL;
using accounts::final_accounts::rptTotBal;

constexpr int kGroups = 12;

class FinalAccountBars : public FinalAccountsTest {
  protected:
    void SetUp() override {
        FinalAccountsTest::SetUp();
        core::SetTodayForTests(AccountsFixture::kYearEnd);
        accounts::final_accounts::RegisterScreens();
        testing_support::RegisterDrillDownStandIn();
        testing_support::OpenScreensInto(&kept);
        // Twelve indirect expense groups and twelve asset groups, an account
        // with a posting in each.
        for (int i = 1; i <= kGroups; ++i) {
            const qint32 expense = addGroup(QString("Expenses %1").arg(i), "EXPN", "2");
            const qint32 asset = addGroup(QString("Assets %1").arg(i), "ASST", "2");
            const qint32 paid = company.addAccount(QString("Paid %1").arg(i), expense, {});
            const qint32 held = company.addAccount(QString("Held %1").arg(i), asset, {});
            post(QDate(2024, 9, i), paid, AccountsFixture::kCash, 10 * i);
            post(QDate(2024, 10, i), held, AccountsFixture::kCash, 20 * i);
        }
    }
    void TearDown() override {
        core::SetScreenOpener({});
        kept.clear();
        core::SetTodayForTests({});
    }

    std::vector<std::unique_ptr<QWidget>> kept;
};

struct Opened {
    std::unique_ptr<accounts::ledgers::ReportScreenFrame> screen;
    QProgressBar* bar = nullptr;
};

template <class Screen>
Opened Open() {
    auto screen = std::make_unique<Screen>();
    screen->show();
    QProgressBar* bar = screen->pg;
    return {std::move(screen), bar};
}

template <class Screen>
Opened WithStockTyped() {
    Opened opened = Open<Screen>();
    auto* screen = static_cast<Screen*>(opened.screen.get());
    screen->TxtOpStk->setText("0");
    screen->TxtClStk->setText("4000");
    return opened;
}

TEST_F(FinalAccountBars, OkMovesTheBarThroughTheAccountsOrGroups) {
    const std::vector<std::pair<const char*, std::function<Opened()>>> screens{
        {"trial balance", Open<rptTotBal>},
        {"profit and loss", WithStockTyped<RptPNL>},
        {"balance sheet", WithStockTyped<RptBS>}};
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        testing_support::BoxRecorder boxes;
        Opened opened = open();
        EXPECT_FALSE(opened.bar->isVisible());
        testing_support::BarSteps steps(opened.bar);
        const std::size_t windowsBefore = kept.size();
        opened.screen->cmdOk->click();
        EXPECT_GE(steps.distinct(), 10u);
        EXPECT_GT(opened.screen->runId(), 0);
        EXPECT_EQ(kept.size(), windowsBefore + 1);
        EXPECT_FALSE(opened.bar->isVisible());
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

// "C&alculate Stock Values" moves the bar one step per product valued.
class StockValueBars : public ::testing::Test {
  protected:
    testing_support::ProgramFolder folder;
};

TEST_F(StockValueBars, CalculatingMovesTheBarThroughTheProducts) {
    testing_support::YearSizes sizes = testing_support::YearSizes::small();
    sizes.products = 12;
    const testing_support::BuiltYear year = testing_support::YearFixture::build(sizes);
    ASSERT_TRUE(year.ok) << year.error.toStdString();
    ASSERT_TRUE(testing_support::YearFixture::select(year));
    ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", year.newId)));
    core::SetTodayForTests(year.yearEnd);
    RptPNL screen;
    screen.show();
    screen.DTPToDt->setDate(year.yearStart.addMonths(6));
    testing_support::BarSteps steps(screen.pg);
    screen.cmdCal->click();
    EXPECT_GE(steps.distinct(), 13u);
    EXPECT_EQ(screen.pg->maximum(), 12);
    EXPECT_FALSE(screen.pg->isVisible());
    core::SetTodayForTests({});
}

}  // namespace
}  // namespace final_accounts_testing
