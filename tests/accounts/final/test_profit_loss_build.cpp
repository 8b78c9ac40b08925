// The profit and loss build on the accounts fixture company: the rows of a
// run with and without detail, the sections' brought-forward amounts, the
// Part's own small case, expense groups without a trading mark, the stock
// values stored for the year, replaced runs and a build that fails.

#include <gtest/gtest.h>

#include "accounts/final/account_sets.h"
#include "accounts/final/profit_loss_build.h"
#include "accounts/final/stock_settings.h"
#include "final_accounts_fixture.h"

namespace final_accounts_testing {
namespace {

using accounts::final_accounts::BuildPLStd;
using accounts::final_accounts::FinalAccountsOutcome;
using accounts::final_accounts::ProfitLossRequest;
using accounts::final_accounts::ReadStockValues;
using accounts::final_accounts::StockValues;
using accounts::final_accounts::StoreStockValues;

class ProfitLossBuild : public FinalAccountsTest {
  protected:
    FinalAccountsOutcome build(const QDate& from = AccountsFixture::kYearStart,
                               const QDate& to = AccountsFixture::kYearEnd, bool detail = false) {
        ProfitLossRequest r{from, to, company.newId, company.oldId, detail};
        FinalAccountsOutcome outcome = BuildPLStd(r, runId);
        EXPECT_TRUE(outcome.result) << outcome.result.error().description.toStdString();
        runId = outcome.runId;
        return outcome;
    }
    void stock(double opening, double closing) {
        ASSERT_TRUE(StoreStockValues(company.newId, company.oldId, {opening, closing}));
    }
    // The net result as the readers compute it: the last section's right
    // total and brought-forward amount less its left total.
    double netProfit() const {
        const auto sections = accounts::final_accounts::TotalsOfSections(
            accounts::final_accounts::ReadTwoColumnRows(db::cnWork, runId));
        if (sections.isEmpty()) return 0;
        const auto& last = sections.last();
        return last.preDiff + last.right - last.left;
    }
    qint32 runId = 0;
};

TEST_F(ProfitLossBuild, TheYearOfTheFixtureWithoutDetail) {
    stock(0, 4000);
    ASSERT_TRUE(build().written);
    EXPECT_EQ(RunTexts(runId), QStringList({"1 1 | Purchase Accounts 12000.00 7 0 |   0.00 0 0",
                                            "2 1 | Direct Expenses 500.00 9 0 | Sales Accounts "
                                            "14000.00 6 0",
                                            "3 1 |   0.00 0 0 | Closing stock 4000.00 0 0",
                                            "4 2 | Indirect Expenses 1500.00 8 0 |   0.00 0 0"}));
    EXPECT_EQ(DiffTexts(runId), QStringList({"1 0.00", "2 5500.00"}));
    EXPECT_DOUBLE_EQ(netProfit(), 4000);
    const StockValues stored = ReadStockValues(company.newId, company.oldId);
    EXPECT_DOUBLE_EQ(stored.opening, 0);
    EXPECT_DOUBLE_EQ(stored.closing, 4000);
}

TEST_F(ProfitLossBuild, WithDetailTheAccountsFollowTheirGroups) {
    stock(0, 4000);
    ASSERT_TRUE(build(AccountsFixture::kYearStart, AccountsFixture::kYearEnd, true).written);
    EXPECT_EQ(RunTexts(runId),
              QStringList({"1 1 | Purchase Accounts 12000.00 7 0 |   0.00 0 0",
                           "2 1 | Purchase Account 12000.00 7 3 | Sales Accounts 14000.00 6 0",
                           "3 1 | Direct Expenses 500.00 9 0 | Sales Account 15000.00 6 2",
                           "4 1 | Freight Inward 500.00 9 36 | Sales Returns -1000.00 6 37",
                           "5 1 |   0.00 0 0 | Closing stock 4000.00 0 0",
                           "6 2 | Indirect Expenses 1500.00 8 0 |   0.00 0 0",
                           "7 2 | Rent 1500.00 8 35 |   0.00 0 0"}));
    // Detail lines are not added: the same results as without detail.
    EXPECT_EQ(DiffTexts(runId), QStringList({"1 0.00", "2 5500.00"}));
}

// Opening stock 1000, purchases 600, sales 2000, closing 300; then an
// indirect expense of 400 and an income of 100: the fixture's other
// accounts are taken away and the period leaves the opening balances out.
TEST_F(ProfitLossBuild, ThePartsSmallCase) {
    ASSERT_TRUE(db::exec(
        db::cnMst, "Delete from ActMst where ActId in (?, ?, ?)",
        {AccountsFixture::kFreight, AccountsFixture::kRent, AccountsFixture::kSalesReturns}));
    const QDate from(2025, 1, 1);
    post({2025, 1, 5}, AccountsFixture::kPurchase, AccountsFixture::kCash, 600);
    post({2025, 1, 6}, AccountsFixture::kCash, AccountsFixture::kSales, 2000);
    stock(1000, 300);
    ASSERT_TRUE(build(from).written);
    EXPECT_EQ(RunTexts(runId), QStringList({"1 1 | Opening stock 1000.00 0 0 |   0.00 0 0",
                                            "2 1 | Purchase Accounts 600.00 7 0 | Sales Accounts "
                                            "2000.00 6 0",
                                            "3 1 |   0.00 0 0 | Closing stock 300.00 0 0"}));
    EXPECT_EQ(DiffTexts(runId), QStringList({"1 0.00"}));

    const qint32 office = company.addAccount("Office Expenses", 8, "OFF");
    const qint32 commission = company.addAccount("Commission", 11, "COM");
    post({2025, 1, 7}, office, AccountsFixture::kCash, 400);
    post({2025, 1, 8}, AccountsFixture::kCash, commission, 100);
    ASSERT_TRUE(build(from).written);
    const QStringList rows = RunTexts(runId);
    ASSERT_EQ(rows.size(), 5) << rows.join('\n').toStdString();
    EXPECT_EQ(rows[3], "4 2 | Indirect Expenses 400.00 8 0 |   0.00 0 0");
    EXPECT_EQ(rows[4], "5 2 |   0.00 0 0 | Indirect Incomes 100.00 11 0");
    EXPECT_EQ(DiffTexts(runId), QStringList({"1 0.00", "2 700.00"}));
    EXPECT_DOUBLE_EQ(netProfit(), 400);
}

// A group of kind EXPN is direct only when its mark begins with "1"; an
// empty or missing mark makes it indirect, so it lowers the net profit of
// the account and of the balance sheet alike.
TEST_F(ProfitLossBuild, ExpenseGroupsWithoutMarkAreIndirect) {
    stock(0, 4000);
    const QVariant marks[] = {QVariant(QMetaType::fromType<QString>()), QString(""), QString("0")};
    double expected = 4000;
    for (const QVariant& mark : marks) {
        const qint32 group = addGroup("Misc " + mark.toString() + "x", "EXPN", mark);
        const qint32 act = company.addAccount("Misc account " + QString::number(group), group,
                                              "M" + QString::number(group));
        post({2024, 9, 1}, act, AccountsFixture::kCash, 300);
        expected -= 300;
        ASSERT_TRUE(build().written);
        EXPECT_DOUBLE_EQ(netProfit(), expected) << "mark " << mark.toString().toStdString();
        db::Result read;
        EXPECT_DOUBLE_EQ(
            accounts::final_accounts::NetProfitOf(
                db::cnMst,
                core::PeriodFiguresOf(core::BalanceOwner::Account, AccountsFixture::kYearStart,
                                      AccountsFixture::kYearEnd, db::cnYear, company.newId,
                                      company.oldId),
                0, 4000, &read),
            expected);
    }
}

TEST_F(ProfitLossBuild, APeriodAfterTheYearsStartLeavesTheOpeningOut) {
    // A purchase group account with an opening balance counts only from
    // the year's first date.
    opening(AccountsFixture::kPurchase, 7, 250);
    ASSERT_TRUE(build().written);
    EXPECT_TRUE(RunTexts(runId).first().startsWith("1 1 | Purchase Accounts 12250.00"))
        << RunTexts(runId).first().toStdString();
    ASSERT_TRUE(build(QDate(2024, 4, 2)).written);
    EXPECT_TRUE(RunTexts(runId).first().startsWith("1 1 | Purchase Accounts 12000.00"));
}

TEST_F(ProfitLossBuild, NoSalesPutTheClosingStockAfterSectionOne) {
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from ActMst where ActGrpId = 6"));
    stock(0, 4000);
    ASSERT_TRUE(build().written);
    const QStringList rows = RunTexts(runId);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2], "3 1 |   0.00 0 0 | Closing stock 4000.00 0 0");
}

// Nothing in the period: the old run goes and no id is taken, so that the
// next run of another screen cannot share it.
TEST_F(ProfitLossBuild, NothingInThePeriodWritesNoRowAndTakesNoId) {
    stock(0, 4000);
    const qint32 old = build().runId;
    stock(0, 0);
    const FinalAccountsOutcome outcome = build(QDate(2025, 3, 1));
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.runId, 0);
    EXPECT_TRUE(RunTexts(old).isEmpty());
    EXPECT_TRUE(DiffTexts(old).isEmpty());
    runId = 0;
    EXPECT_EQ(build().runId, 1);
}

// A new run replaces the caller's old one in both tables, leaves another
// screen's run alone, and a failing build keeps the old run.
TEST_F(ProfitLossBuild, RunsAreReplacedWhileOthersStand) {
    stock(0, 4000);
    const qint32 other = build().runId;
    runId = 0;
    const qint32 first = build().runId;
    const qint32 second = build().runId;
    EXPECT_NE(other, second);
    const auto runs = [](const char* table) {
        return CompanyFixture::scalar(db::filePath(db::cnWork),
                                      QString("Select count(distinct PLStdId) from ") + table)
            .toInt();
    };
    EXPECT_EQ(runs("PLStd"), 2);
    EXPECT_EQ(runs("PLStdDiff"), 2);
    EXPECT_EQ(RunTexts(second).size(), 4);
    (void)first;
    EXPECT_EQ(RunTexts(other).size(), 4);
    EXPECT_EQ(DiffTexts(other).size(), 2);

    ASSERT_TRUE(db::exec(db::cnWork, "Drop table PLStdDiff"));
    ProfitLossRequest r{AccountsFixture::kYearStart, AccountsFixture::kYearEnd, company.newId,
                        company.oldId, false};
    const FinalAccountsOutcome failed = BuildPLStd(r, second);
    EXPECT_FALSE(failed.result);
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.runId, second);
    EXPECT_EQ(RunTexts(second).size(), 4);
}

TEST_F(ProfitLossBuild, StoredStockValuesAreReadBackAndRewritten) {
    EXPECT_DOUBLE_EQ(ReadStockValues(company.newId, company.oldId).closing, 0);
    stock(10, 20);
    stock(30, 40);
    const StockValues stored = ReadStockValues(company.newId, company.oldId);
    EXPECT_DOUBLE_EQ(stored.opening, 30);
    EXPECT_DOUBLE_EQ(stored.closing, 40);
    EXPECT_EQ(CompanyFixture::scalar(db::filePath(db::cnSet),
                                     "Select count(*) from StkSet where NewId = ? and OldId = ?",
                                     {company.newId, company.oldId})
                  .toInt(),
              1);
}

}  // namespace
}  // namespace final_accounts_testing
