// The progress bar of the account report frame moves one step per posting
// row while "&Ok" builds the run, in the ledger and in the cash book alike.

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

// The cash account's whole year, on screen.
template <class Screen>
std::unique_ptr<AccountReportScreen> CashOfTheYear() {
    auto screen = std::make_unique<Screen>();
    screen->show();
    screen->txtActCode->setText("CASH");
    EXPECT_TRUE(screen->txtActCode_Validate());
    screen->DTPFrDt->setDate(AccountsFixture::kYearStart);
    screen->DTPToDt->setDate(AccountsFixture::kYearEnd);
    return screen;
}

TEST_F(LedgerBars, OkMovesTheBarThroughThePostings) {
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<AccountReportScreen>()>>>
        screens{{"ledger", CashOfTheYear<accounts::ledgers::rptLedger>},
                {"cash book", CashOfTheYear<accounts::ledgers::rptLedgerCash>}};
    // The fixture's six cash postings and the twelve payments.
    const int postings = 6 + kPayments;
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        testing_support::BoxRecorder boxes;
        const std::unique_ptr<AccountReportScreen> screen = open();
        testing_support::BarSteps steps(screen->pg);
        screen->cmdOk->click();
        EXPECT_GT(screen->runId(), 0);
        EXPECT_GE(steps.distinct(), static_cast<std::size_t>(postings));
        EXPECT_EQ(screen->pg->maximum(), postings);
        EXPECT_EQ(screen->pg->value(), postings);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

}  // namespace
