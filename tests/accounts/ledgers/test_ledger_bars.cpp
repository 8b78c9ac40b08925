// The progress bar of the account report frame moves through the period's
// days while "&Ok" reads and writes its postings, in date order, in the
// ledger and in the cash book alike.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "accounts/ledgers/frmLedger.h"
#include "accounts/ledgers/frmLedgerCash.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/ledgers/rptLedger.h"
#include "accounts/ledgers/rptLedgerCash.h"
#include "core/ui/screen_registry.h"
#include "platform/statement_cache.h"
#include "support/accounts_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "tests/accounts/ledgers/ledger_test_support.h"

namespace {

using accounts::ledgers::AccountReportScreen;
using testing_support::AccountsFixture;

constexpr int kPayments = 12;

class LedgerBars : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        ledger_test_support::UseLedgerScreens();
        // Twelve more rent payments in cash, one a month.
        for (int i = 0; i < kPayments; ++i) {
            testing_support::AccountsPosting payment;
            payment.docId = 68;
            payment.date = AccountsFixture::kYearStart.addMonths(i).addDays(20);
            payment.docNo = 100 + i;
            payment.actId = AccountsFixture::kCash;
            payment.effect = "2";
            payment.amount = 100 + i;
            payment.lines = {{AccountsFixture::kRent, "1", 100.0 + i, {}, {}, 0}};
            company.addPosting(payment);
        }
    }
    void TearDown() override {
        delete accounts::ledgers::frmLedgerCash::Instance();
        delete accounts::ledgers::frmLedger::Instance();
        core::SetScreenOpener({});
        core::SetTodayForTests({});
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
};

int RowsOfRun(qint32 runId) {
    QVariantList row;
    EXPECT_TRUE(platform::db::selectFirstRow(
        platform::db::cnWork, "Select count(*) from ActLedg where ActLedgId = ?", {runId}, &row));
    return row.value(0).toInt();
}

// The year's first days: a bar of so few steps shows each of them.
constexpr int kDays = 90;

// The cash account's first days of the year, on screen.
template <class Screen>
std::unique_ptr<AccountReportScreen> CashOfTheFirstDays() {
    auto screen = std::make_unique<Screen>();
    screen->show();
    screen->txtActCode->setText("CASH");
    EXPECT_TRUE(screen->txtActCode_Validate());
    screen->DTPFrDt->setDate(AccountsFixture::kYearStart);
    screen->DTPToDt->setDate(AccountsFixture::kYearStart.addDays(kDays - 1));
    return screen;
}

TEST_F(LedgerBars, OkMovesTheBarThroughThePeriodsDays) {
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<AccountReportScreen>()>>>
        screens{{"ledger", CashOfTheFirstDays<accounts::ledgers::rptLedger>},
                {"cash book", CashOfTheFirstDays<accounts::ledgers::rptLedgerCash>}};
    // One step per day; the first three payments fall in those days.
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        testing_support::BoxRecorder boxes;
        const std::unique_ptr<AccountReportScreen> screen = open();
        testing_support::BarSteps steps(screen->pg);
        screen->cmdOk->click();
        EXPECT_GT(screen->runId(), 0);
        EXPECT_EQ(screen->pg->maximum(), kDays);
        EXPECT_EQ(screen->pg->value(), kDays);
        EXPECT_GT(steps.distinct(), static_cast<std::size_t>(kDays));
        EXPECT_GE(RowsOfRun(screen->runId()), 1 + 3);  // with the opening row
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

}  // namespace
