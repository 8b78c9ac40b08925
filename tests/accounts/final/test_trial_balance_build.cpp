// The trial balance build on the accounts fixture company: the rows of a
// run, their order and numbers, the grouped balances against the balance
// engine, the replacement of a run and a build that fails halfway.

#include <gtest/gtest.h>

#include <QMap>
#include <QSqlQuery>

#include "accounts/final/trial_balance_build.h"
#include "core/balance_engine.h"
#include "core/grouped_balances.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using accounts::final_accounts::BuildTrialBalance;
using accounts::final_accounts::TrialBalanceOutcome;
using accounts::final_accounts::TrialBalanceRequest;
using testing_support::AccountsFixture;

// Builds trial balances for the fixture company and reads their rows back from TBStd to compare
// them with known figures. The fixture's build() hands on the id of the run before it, so a second
// build in a test also exercises the replacement of a run; tests that need a separate run or a
// failing one call BuildTrialBalance themselves. ReadRun keeps the SrNo order for checks of
// numbering, and AmountsOf reduces a run to amounts by account. One test leaves TBStd aside and
// holds the grouped balances against the balance engine.
struct TBRow {
    qint32 srNo = 0;
    double amt = 0;
    qint32 actId = 0;
    qint32 actGrpId = 0;
};

QVector<TBRow> ReadRun(qint32 runId) {
    QVector<TBRow> rows;
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnWork,
                           "Select SrNo, Amt, ActId, ActGrpId from TBStd where TBStdId = ? "
                           "order by SrNo",
                           {runId}, &q));
    while (q.next())
        rows.append(
            {q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toInt(), q.value(3).toInt()});
    return rows;
}

// SrNo and group drop out here, so two runs compare equal when their accounts and amounts agree.
// Were an account to occur twice, the row with the higher SrNo would win.
QMap<qint32, double> AmountsOf(const QVector<TBRow>& rows) {
    QMap<qint32, double> amounts;
    for (const TBRow& row : rows) amounts.insert(row.actId, row.amt);
    return amounts;
}

// Accounts with a zero balance are included, so the size is the number of accounts a whole build
// goes through.
QVector<qint32> AllAccounts() {
    QVector<qint32> ids;
    QSqlQuery q;
    EXPECT_TRUE(db::select(db::cnMst, "Select ActId from ActMst", {}, &q));
    while (q.next()) ids.append(q.value(0).toInt());
    return ids;
}

class TrialBalanceBuild : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(company.open()); }

    TrialBalanceRequest request(const QDate& asOn, qint32 group = 0) const {
        TrialBalanceRequest r;
        r.asOn = asOn;
        r.newId = company.newId;
        r.oldId = company.oldId;
        r.actGrpId = group;
        return r;
    }
    // The outcome's id becomes the run to replace next time. A build that writes nothing returns
    // the id it was given, so runId stays on the run that still has its rows.
    TrialBalanceOutcome build(const QDate& asOn, qint32 group = 0) {
        TrialBalanceOutcome outcome = BuildTrialBalance(request(asOn, group), runId);
        EXPECT_TRUE(outcome.result) << outcome.result.error().description.toStdString();
        runId = outcome.runId;
        return outcome;
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    qint32 runId = 0;
};

TEST_F(TrialBalanceBuild, YearEndHasOneRowPerAccountWithABalance) {
    ASSERT_TRUE(build(AccountsFixture::kYearEnd).written);
    // Debits are positive and credits negative, and each side comes to 70000. Comparing the whole
    // map also fails on an extra row, such as one for an account without a balance.
    const QMap<qint32, double> expected{
        {AccountsFixture::kAsha, -30000},       {AccountsFixture::kBharat, -20000},
        {AccountsFixture::kCash, 53000},        {AccountsFixture::kMohan, 2000},
        {AccountsFixture::kRavi, -5000},        {AccountsFixture::kSales, -15000},
        {AccountsFixture::kSalesReturns, 1000}, {AccountsFixture::kPurchase, 12000},
        {AccountsFixture::kRent, 1500},         {AccountsFixture::kFreight, 500}};
    EXPECT_EQ(AmountsOf(ReadRun(runId)), expected);
}

TEST_F(TrialBalanceBuild, RowsFollowGroupIdThenNameAndZeroBalancesUseUpTheirNumbers) {
    // An account without a group sorts after every grouped one whatever its name.
    const qint32 loose = company.addAccount("Aaa Loose", 0, "LOOSE");
    // The posting gives the loose account a balance; without one it would get no row and could not
    // be found at the end.
    testing_support::AccountsPosting posting;
    posting.docId = 68;
    posting.date = QDate(2024, 9, 2);
    posting.docNo = 9;
    posting.actId = AccountsFixture::kCash;
    posting.effect = "2";
    posting.amount = 250;
    posting.lines = {{loose, "1", 250}};
    company.addPosting(posting);

    build(AccountsFixture::kYearEnd);
    const QVector<TBRow> rows = ReadRun(runId);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().actId, loose);
    EXPECT_EQ(rows.last().actGrpId, 0);
    // A whole run counts from 0, and an account takes a number even when it gets no row: with 20
    // accounts the last one has 19.
    EXPECT_EQ(rows.last().srNo, AllAccounts().size() - 1);
    // Stops short of the last row, whose group 0 would break the rising order.
    for (int i = 1; i + 1 < rows.size(); ++i) EXPECT_LE(rows[i - 1].actGrpId, rows[i].actGrpId);
    // Capital (group 1): Asha before Bharat by name.
    EXPECT_EQ(rows[0].actId, AccountsFixture::kAsha);
    EXPECT_EQ(rows[1].actId, AccountsFixture::kBharat);
    // More accounts were examined than written: the numbers have gaps.
    EXPECT_GT(rows.last().srNo + 1, rows.size());
}

TEST_F(TrialBalanceBuild, GroupedBalancesEqualTheEnginesOnEachSideOfAPostingDate) {
    for (const QDate& date : {QDate(2024, 7, 14), QDate(2024, 7, 15), AccountsFixture::kYearEnd}) {
        const QHash<qint32, double> accounts = core::ClosingBalances(
            core::BalanceOwner::Account, date, db::cnYear, company.newId, company.oldId);
        // value() gives 0 for an account missing from the hash, so the engine must return exactly
        // 0 for it too.
        for (const qint32 actId : AllAccounts())
            EXPECT_EQ(accounts.value(actId),
                      core::GetActBal(actId, date, "Cl", db::cnYear, db::cnMst, company.newId,
                                      company.oldId, "1"))
                << "account " << actId << " on " << date.toString().toStdString();
        const QHash<qint32, double> groups = core::ClosingBalances(
            core::BalanceOwner::Group, date, db::cnYear, company.newId, company.oldId);
        for (qint32 grpId = 1; grpId <= 12; ++grpId)
            EXPECT_EQ(groups.value(grpId), core::GetGrpBal(grpId, date, "CL", db::cnYear, db::cnMst,
                                                           company.newId, company.oldId, "1"))
                << "group " << grpId << " on " << date.toString().toStdString();
    }
    // The receipt of 15-07 counts on its own date and not the day before.
    const auto mohanOn = [&](const QDate& date) {
        return core::ClosingBalances(core::BalanceOwner::Account, date, db::cnYear, company.newId,
                                     company.oldId)
            .value(AccountsFixture::kMohan);
    };
    // The receipt takes 4000 off Mohan's debit: 6000 without it, 2000 with it.
    EXPECT_EQ(mohanOn(QDate(2024, 7, 14)), 6000);
    EXPECT_EQ(mohanOn(QDate(2024, 7, 15)), 2000);
}

TEST_F(TrialBalanceBuild, ASecondBuildReplacesTheFirstRunAndLeavesOtherRunsStanding) {
    // Called directly so that runId stays 0: the build() that follows then replaces nothing and
    // this run stands beside it.
    const TrialBalanceOutcome other = BuildTrialBalance(request(AccountsFixture::kYearEnd), 0);
    ASSERT_TRUE(other.written);
    build(QDate(2024, 4, 30));
    const qint32 first = runId;
    EXPECT_EQ(AmountsOf(ReadRun(first)).value(AccountsFixture::kCash), 49500);
    build(AccountsFixture::kYearEnd);
    EXPECT_NE(runId, other.runId);
    // The replacing run may take over the old id or get a new one; in the second case the old id
    // must have no rows left.
    EXPECT_TRUE(first == runId || ReadRun(first).isEmpty());
    EXPECT_EQ(AmountsOf(ReadRun(runId)), AmountsOf(ReadRun(other.runId)));
    EXPECT_EQ(AmountsOf(ReadRun(runId)).value(AccountsFixture::kCash), 53000);
}

TEST_F(TrialBalanceBuild, AScheduleWritesItsGroupOnlyAndAnEmptyGroupKeepsThePreviousRun) {
    build(AccountsFixture::kYearEnd, 5);
    EXPECT_EQ(AmountsOf(ReadRun(runId)), (QMap<qint32, double>{{AccountsFixture::kRavi, -5000}}));
    // The rows of a schedule are numbered from 1 without gaps.
    company.addAccount("Aaa Zero Creditor", 5, "ZC");
    build(AccountsFixture::kYearEnd, 5);
    ASSERT_EQ(ReadRun(runId).size(), 1);
    // By its name the zero creditor comes ahead of Ravi, yet Ravi gets 1; in a whole run the zero
    // balance would have used up a number.
    EXPECT_EQ(ReadRun(runId)[0].srNo, 1);
    const qint32 kept = runId;
    // No row comes out for group 999: the build still succeeds, but it hands back the previous id.
    const TrialBalanceOutcome none = build(AccountsFixture::kYearEnd, 999);
    EXPECT_FALSE(none.written);
    EXPECT_EQ(runId, kept);
    EXPECT_EQ(ReadRun(kept).size(), 1);
}

TEST_F(TrialBalanceBuild, ABuildThatFailsHalfwayKeepsNothingOfItAndThePreviousRunStands) {
    build(AccountsFixture::kYearEnd);
    const qint32 previous = runId;
    const int previousRows = ReadRun(previous).size();
    // Asha and Bharat come before Rent in the run's order, so the failure does not strike at the
    // first row. In SQLite, RAISE(ABORT) undoes the failing insert but not earlier statements of
    // the same transaction, so clearing those is left to the build.
    ASSERT_TRUE(db::exec(db::cnWork,
                         QStringLiteral("CREATE TEMP TRIGGER tb_fail BEFORE INSERT ON TBStd WHEN "
                                        "NEW.ActId = %1 BEGIN SELECT RAISE(ABORT, 'disk "
                                        "full'); END")
                             .arg(AccountsFixture::kRent)));
    // build() would count the failed result as a test failure, so the call is made directly.
    const TrialBalanceOutcome failed =
        BuildTrialBalance(request(AccountsFixture::kYearEnd), previous);
    EXPECT_FALSE(failed.result);
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.runId, previous);
    EXPECT_EQ(ReadRun(previous).size(), previousRows);
    EXPECT_TRUE(ReadRun(previous + 1).isEmpty());
}

}  // namespace
