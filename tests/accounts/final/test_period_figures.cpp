// The drill-down's figures of every group and account from one grouped
// statement, held equal to the balance engine's on the fixture company.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "accounts/final/drill_down_levels.h"
#include "core/balance_engine.h"
#include "core/context.h"
#include "core/grouped_balances.h"
#include "platform/db.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace {

namespace db = platform::db;
using core::BalanceOwner;
using core::PeriodFigures;
using testing_support::AccountsFixture;

// Checks the grouped period figures against core's balance functions, which are asked for one
// owner at a time, and then against fixed amounts of the fixture. PeriodFiguresOf returns a hash
// from id to debit, credit and balance. IdsOf supplies the ids from the master tables instead, so
// owners absent from the hash are compared as well. The last test turns to the group and account
// levels of the drill-down. All tests need the open company and the year dates that SetUp puts
// into core::ctx().
QVector<qint32> IdsOf(const QString& sql) {
    QVector<qint32> ids;
    QSqlQuery q;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one; after a failure the loop simply finds no rows.
    EXPECT_TRUE(db::select(db::cnMst, sql, {}, &q));
    while (q.next()) ids.append(q.value(0).toInt());
    return ids;
}

class PeriodFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        core::ctx().dtYrStart = AccountsFixture::kYearStart;
        core::ctx().dtYrEnd = AccountsFixture::kYearEnd;
    }
    // The engine's figures of one owner over the period.
    PeriodFigures engine(BalanceOwner owner, qint32 id, const QDate& from, const QDate& to) {
        const bool group = owner == BalanceOwner::Group;
        const auto drCr = group ? core::GetGrpDrCr : core::GetActDrCr;
        const auto bal = group ? core::GetGrpBal : core::GetActBal;
        const qint16 n = company.newId, o = company.oldId;
        // The closing balance is asked with the last date only, while debit and credit cover both
        // dates. The three values must stay in the order of PeriodFigures' fields.
        return {drCr(id, from, to, "DR", db::cnYear, db::cnMst, n, o, "1", 1, nullptr),
                drCr(id, from, to, "CR", db::cnYear, db::cnMst, n, o, "1", 1, nullptr),
                bal(id, to, "CL", db::cnYear, db::cnMst, n, o, "1", nullptr)};
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
};

TEST_F(PeriodFiguresTest, EveryGroupAndAccountEqualsTheEngineOverTheYearAndAPart) {
    const struct {
        BalanceOwner owner;
        const char* ids;
    } owners[] = {{BalanceOwner::Group, "Select ActGrpId from ActGrpMst"},
                  {BalanceOwner::Account, "Select ActId from ActMst"}};
    // The second period lies inside the year, so movements before 15 July must stay out of debit
    // and credit yet still count in the balance.
    const QPair<QDate, QDate> periods[] = {{AccountsFixture::kYearStart, AccountsFixture::kYearEnd},
                                           {QDate(2024, 7, 15), QDate(2024, 7, 20)}};
    for (const auto& o : owners)
        for (const auto& [from, to] : periods) {
            const QHash<qint32, PeriodFigures> all =
                core::PeriodFiguresOf(o.owner, from, to, db::cnYear, company.newId, company.oldId);
            for (const qint32 id : IdsOf(o.ids)) {
                // An id without an entry in the hash gives a default PeriodFigures, so leaving an
                // owner out passes only if the engine's figures equal that default.
                const PeriodFigures mine = all.value(id), theirs = engine(o.owner, id, from, to);
                EXPECT_EQ(mine.debit, theirs.debit) << o.ids << " " << id;
                EXPECT_EQ(mine.credit, theirs.credit) << o.ids << " " << id;
                EXPECT_EQ(mine.balance, theirs.balance) << o.ids << " " << id;
            }
        }
}

TEST_F(PeriodFiguresTest, TheYearsGroupFiguresOfTheFixture) {
    const QHash<qint32, PeriodFigures> groups =
        core::PeriodFiguresOf(BalanceOwner::Group, AccountsFixture::kYearStart,
                              AccountsFixture::kYearEnd, db::cnYear, company.newId, company.oldId);
    // Balances are debit less credit, so credit balances are negative: capital 0 - 50000 = -50000,
    // cash 63000 - 10000 = 53000.
    const PeriodFigures capital = groups.value(1), cash = groups.value(2), sales = groups.value(6);
    EXPECT_EQ(capital.debit, 0);
    EXPECT_EQ(capital.credit, 50000);
    EXPECT_EQ(capital.balance, -50000);
    EXPECT_EQ(cash.debit, 63000);
    EXPECT_EQ(cash.credit, 10000);
    EXPECT_EQ(cash.balance, 53000);
    EXPECT_EQ(sales.debit, 1000);
    EXPECT_EQ(sales.credit, 15000);
    EXPECT_EQ(groups.value(4).balance, 2000);
}

TEST_F(PeriodFiguresTest, TheGroupLevelListsGroupsWithAFigureByNameAndAGroupsAccounts) {
    accounts::final_accounts::LevelRequest request{
        company.newId, company.oldId, AccountsFixture::kYearStart, AccountsFixture::kYearEnd};
    const accounts::final_accounts::LevelRows groups =
        accounts::final_accounts::GroupLevel(request);
    ASSERT_TRUE(groups.result);
    QStringList names;
    for (const auto& row : groups.rows) names << row.name;
    EXPECT_TRUE(names.contains("Capital Account"));
    EXPECT_TRUE(names.contains("Cash-in-hand"));
    // The expected order ignores case, so a plain binary sort of the names could differ from it.
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);
    EXPECT_GT(groups.read, groups.rows.size());  // groups without figures are left out

    const accounts::final_accounts::LevelRows capital =
        accounts::final_accounts::AccountLevel(request, 1);
    // The count is asserted first because the rows are then read by index. Asha's 30000 and the
    // second account's 20000 make up the capital group's 50000.
    ASSERT_EQ(capital.rows.size(), 2);
    EXPECT_EQ(capital.rows[0].name, "Asha");
    EXPECT_EQ(capital.rows[0].credit, 30000);
    EXPECT_EQ(capital.rows[1].balance, -20000);
    EXPECT_TRUE(accounts::final_accounts::AccountLevel(request, 999).rows.isEmpty());
}

}  // namespace
