// The balance sheet build on the accounts fixture company: the partners'
// rows and memos, the columns' totals, the profit equal to the profit and
// loss account's, the capital stored for the next year, the fixed accounts,
// a capital group with a debit total, and the settings written whole or not
// at all.

#include <gtest/gtest.h>

#include "accounts/final/balance_sheet_build.h"
#include "accounts/final/profit_loss_build.h"
#include "final_accounts_fixture.h"
#include "login/year_carry.h"
#include "login/year_generation.h"
#include "platform/statement_cache.h"
#include "support/box_recorder.h"

namespace final_accounts_testing {
namespace {

using accounts::final_accounts::BalanceSheetOutcome;
using accounts::final_accounts::BalanceSheetRequest;
using accounts::final_accounts::CalcBS;
using accounts::final_accounts::StockValues;
using testing_support::BoxRecorder;

class BalanceSheetBuild : public FinalAccountsTest {
  protected:
    void SetUp() override {
        FinalAccountsTest::SetUp();
        setShare(AccountsFixture::kAsha, 60);
        setShare(AccountsFixture::kBharat, 40);
    }
    BalanceSheetRequest request(const StockValues& stock = {0, 4000}, bool detail = false) const {
        return {AccountsFixture::kYearStart,
                AccountsFixture::kYearEnd,
                company.newId,
                company.oldId,
                detail,
                stock};
    }
    BalanceSheetOutcome build(const StockValues& stock = {0, 4000}, bool detail = false) {
        BalanceSheetOutcome outcome = CalcBS(request(stock, detail), runId);
        EXPECT_TRUE(outcome.result) << outcome.result.error().description.toStdString();
        runId = outcome.runId;
        return outcome;
    }
    QVariant settings(const QString& sql, const QVariantList& values = {}) const {
        return CompanyFixture::scalar(db::filePath(db::cnSet), sql, values);
    }
    double capitalOf(qint32 actId) const {
        return settings(
                   "Select StkSet1.Amt from StkSet1 join StkSet on StkSet.StkSetId = "
                   "StkSet1.StkSetId where NewId = ? and OldId = ? and ActId = ?",
                   {company.newId, company.oldId, actId})
            .toDouble();
    }
    void expectTallies() {
        const Totals totals = ColumnTotals(runId);
        EXPECT_DOUBLE_EQ(totals.left, totals.right);
    }
    qint32 runId = 0;
};

TEST_F(BalanceSheetBuild, TheFixtureWithTwoPartners) {
    const BalanceSheetOutcome outcome = build();
    ASSERT_TRUE(outcome.written);
    EXPECT_EQ(outcome.hidPNL, "4000.00");
    EXPECT_EQ(RunTexts(runId),
              QStringList({"1 1 | Capital Account 54000.00 1 0 | Cash-in-hand 53000.00 2 0",
                           "2 1 | Asha 's Capital 32400.00 1 31 | Sundry Debtors 2000.00 4 0",
                           "3 1 | Balance = 30000.00 Cr 0.00 1 31 |   0.00 0 0",
                           "4 1 | Add profit 60% = 2400 0.00 1 31 |   0.00 0 0",
                           "5 1 | Bharat 's Capital 21600.00 1 32 |   0.00 0 0",
                           "6 1 | Balance = 20000.00 Cr 0.00 1 32 |   0.00 0 0",
                           "7 1 | Add profit 40% = 1600 0.00 1 32 |   0.00 0 0",
                           "8 1 | Sundry Creditors 5000.00 5 0 |   0.00 0 0",
                           "9 1 |   0.00 0 0 | Closing stock value. 4000.00 0 0"}));
    EXPECT_EQ(DiffTexts(runId), QStringList({"1 0.00"}));
    const Totals totals = ColumnTotals(runId);
    EXPECT_DOUBLE_EQ(totals.left, 59000);
    EXPECT_DOUBLE_EQ(totals.right, 59000);
    EXPECT_DOUBLE_EQ(settings("Select Prof from StkSet where NewId = ? and OldId = ?",
                              {company.newId, company.oldId})
                         .toDouble(),
                     4000);
    EXPECT_DOUBLE_EQ(capitalOf(AccountsFixture::kAsha), 32400);
    EXPECT_DOUBLE_EQ(capitalOf(AccountsFixture::kBharat), 21600);
}

TEST_F(BalanceSheetBuild, WithDetailTheOtherGroupsShowTheirAccounts) {
    ASSERT_TRUE(build({0, 4000}, true).written);
    const QStringList rows = RunTexts(runId);
    ASSERT_EQ(rows.size(), 10) << rows.join('\n').toStdString();
    EXPECT_EQ(rows[1], "2 1 | Asha 's Capital 32400.00 1 31 | Cash 53000.00 2 1");
    EXPECT_EQ(rows[2], "3 1 | Balance = 30000.00 Cr 0.00 1 31 | Sundry Debtors 2000.00 4 0");
    EXPECT_EQ(rows[3], "4 1 | Add profit 60% = 2400 0.00 1 31 | Mohan 2000.00 4 34");
    EXPECT_EQ(rows[8], "9 1 | Ravi Traders 5000.00 5 33 |   0.00 0 0");
    expectTallies();
}

// The sheet's profit counts the sales as their credits less their debits,
// as the profit and loss account does, whatever the stock values.
TEST_F(BalanceSheetBuild, TheProfitIsTheProfitAndLossAccounts) {
    for (const StockValues stock : {StockValues{0, 4000}, StockValues{700, 250.55}}) {
        ASSERT_TRUE(
            accounts::final_accounts::StoreStockValues(company.newId, company.oldId, stock));
        accounts::final_accounts::ProfitLossRequest pl{AccountsFixture::kYearStart,
                                                       AccountsFixture::kYearEnd, company.newId,
                                                       company.oldId, false};
        const qint32 plRun = accounts::final_accounts::BuildPLStd(pl, 0).runId;
        const auto sections = accounts::final_accounts::TotalsOfSections(
            accounts::final_accounts::ReadTwoColumnRows(db::cnWork, plRun));
        ASSERT_EQ(sections.size(), 2);
        const double plProfit = sections[1].preDiff + sections[1].right - sections[1].left;
        EXPECT_NEAR(build(stock).netProfit, plProfit, 0.005);
    }
}

TEST_F(BalanceSheetBuild, ALossIsDeductedFromThePartners) {
    ASSERT_TRUE(db::exec(db::cnMst, "Update ActExt set CapShare = 50 where ActId = ?",
                         {AccountsFixture::kAsha}));
    const BalanceSheetOutcome outcome = build({200, 0});
    EXPECT_EQ(outcome.hidPNL, "-200.00");
    const QStringList rows = RunTexts(runId);
    EXPECT_TRUE(rows[3].contains("| Deduct loss 50% =-100 0.00 1 31 |")) << rows[3].toStdString();
    EXPECT_DOUBLE_EQ(capitalOf(AccountsFixture::kAsha), 29900);
}

// Account 13 stands in its own row only, not also under its group.
TEST_F(BalanceSheetBuild, TheOpeningDifferenceStandsOnce) {
    addFixedAccount(13, "Opening Balance Difference", 19);
    opening(13, 19, 100);
    const qint32 loan = company.addAccount("Hand Loan", 13, "LOAN");
    opening(loan, 13, -100);
    ASSERT_TRUE(build().written);
    const QStringList rows = RunTexts(runId);
    EXPECT_EQ(rows.filter("100.00").size(), 2) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.last().endsWith("| Opening Balance Difference  100.00 0 0"));
    EXPECT_EQ(rows.filter("Current Assets").size(), 0);
    expectTallies();
}

// The capital group takes its side after the profit, which always reaches
// it: a debit of 1000 and a profit of 4000 give 3000 among the liabilities.
TEST_F(BalanceSheetBuild, ACapitalGroupWithADebitTotal) {
    ASSERT_TRUE(db::exec(db::cnYear, "Update OpBal set OpAmt = ? where ActId = ?",
                         {600, AccountsFixture::kAsha}));
    ASSERT_TRUE(db::exec(db::cnYear, "Update OpBal set OpAmt = ? where ActId = ?",
                         {400, AccountsFixture::kBharat}));
    ASSERT_TRUE(db::exec(db::cnYear, "Update OpBal set OpAmt = ? where ActId = ?",
                         {-1000, AccountsFixture::kCash}));
    ASSERT_TRUE(build().written);
    const QStringList rows = RunTexts(runId);
    EXPECT_TRUE(rows.first().startsWith("1 1 | Capital Account 3000.00 1 0 |"))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[2].startsWith("3 1 | Balance = 600.00 Dr"));
    expectTallies();
}

TEST_F(BalanceSheetBuild, NoCapitalAccountIsToldAndTheBuildGoesOn) {
    ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActGrpId = 13 where ActGrpId = 1"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ASSERT_TRUE(build().written);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "There is no any capital account. The balance sheet may not tally.\nPlease create "
              "capital account.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_FALSE(RunTexts(runId).isEmpty());
}

// Without a capital account the profit, or the loss, stands as a line of its
// own on its side, and the sheet tallies. The opening stock of 200 was paid
// from the cash and stands in account 14, which the sheet leaves out.
TEST_F(BalanceSheetBuild, WithoutACapitalAccountTheProfitStandsOnItsOwnLine) {
    ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActGrpId = 13 where ActGrpId = 1"));
    addFixedAccount(14, "Closing Stock Value", 19);
    opening(14, 19, 200);
    ASSERT_TRUE(db::exec(db::cnYear, "Update OpBal set OpAmt = OpAmt - 200 where ActId = ?",
                         {AccountsFixture::kCash}));
    const struct {
        StockValues stock;
        const char* line;
    } cases[] = {{{200, 4200}, "| Net Profit 4000.00 0 0 |"}, {{200, 0}, "| Net Loss 200.00 0 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        ASSERT_TRUE(build(c.stock).written);
        const QStringList rows = RunTexts(runId);
        EXPECT_EQ(rows.filter(c.line).size(), 1) << rows.join('\n').toStdString();
        expectTallies();
    }
}

// One partner's row that cannot be written stores nothing of the run's
// settings; a settings file without StkSet1 gets the table.
TEST_F(BalanceSheetBuild, TheSettingsAreWrittenWholeOrNotAtAll) {
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Create trigger NoBharat before insert on StkSet1 when new.ActId = 32 "
                         "begin select raise(abort, 'refused'); end"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const BalanceSheetOutcome outcome = build();
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving capital) "));
    EXPECT_EQ(settings("Select count(*) from StkSet1").toInt(), 0);
    EXPECT_EQ(settings("Select count(*) from StkSet").toInt(), 0);

    ASSERT_TRUE(db::exec(db::cnSet, "Drop table StkSet1"));
    platform::db::dropCachedStatements(db::cnSet);
    EXPECT_TRUE(build().saved);
    EXPECT_DOUBLE_EQ(capitalOf(AccountsFixture::kBharat), 21600);
    // A second run rewrites the partners' rows instead of adding more.
    EXPECT_TRUE(build({0, 5000}).saved);
    EXPECT_EQ(settings("Select count(*) from StkSet1").toInt(), 2);
    EXPECT_DOUBLE_EQ(capitalOf(AccountsFixture::kBharat), 22000);
}

// The next year opens each partner at the capital the sheet kept, also when
// an earlier year's balance sheet kept one for the same partner before.
TEST_F(BalanceSheetBuild, TheNextYearOpensThePartnersAtTheirCapital) {
    ASSERT_TRUE(db::exec(db::cnSet, "Insert into StkSet (StkSetId, NewId, OldId) values (50, ?, ?)",
                         {company.newId, company.oldId + 50}));
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Insert into StkSet1 (StkSet1Id, StkSetId, ActId, Amt) values (1, 50, ?, "
                         "99), (2, 50, ?, 99)",
                         {AccountsFixture::kAsha, AccountsFixture::kBharat}));
    ASSERT_TRUE(build().saved);
    const auto made =
        login::GenerateYear(company.newId, login::NextYearPeriod(AccountsFixture::kYearEnd), false,
                            [] { return login::ExistingFile::KeepIt; });
    ASSERT_EQ(made.outcome, login::YearGeneration::Generated);
    const login::NextYear next = login::FindNextYear(company.newId, AccountsFixture::kYearEnd);
    ASSERT_EQ(next.outcome, login::NextYear::Found);
    ASSERT_TRUE(login::CarryAccountBalances(login::CarryForm::Update, next));
    const auto openingOf = [&](qint32 actId) {
        return CompanyFixture::scalar(next.path, "Select OpAmt from OpBal where ActId = ?", {actId})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(openingOf(AccountsFixture::kAsha), -32400);
    EXPECT_DOUBLE_EQ(openingOf(AccountsFixture::kBharat), -21600);
}

}  // namespace
}  // namespace final_accounts_testing
