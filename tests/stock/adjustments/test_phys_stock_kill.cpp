// A program saving physical stock takings killed at random points: the rows
// of each date are all of one save or absent, and no code row of the masters
// holds the count of a save that never committed.

#include <gtest/gtest.h>

#include <memory>

#include "core/pending_writes.h"
#include "phys_stock_fixture.h"
#include "platform/files.h"
#include "support/killed_runs.h"

namespace {

using namespace phys_testing;
using namespace std::chrono_literals;

constexpr int kPhysProducts = 5;
constexpr int kPhysKeys = 2;  // "saved <quantity> <day>"

TEST(PhysStkKilled, TakingsAreWholeOrAbsentAndCodesFollowCommits) {
    PhysFixture x(QLatin1Char('5'));
    const qint32 first = x.addProduct(QStringLiteral("P0"));
    for (int p = 1; p < kPhysProducts; ++p) x.addProduct(QStringLiteral("P%1").arg(p));
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [&](int run) {
            return testing_support::StartSavingProgram(
                QStringLiteral(PHYS_STOCK_SAVE_LOOP),
                {platform::files::programFolder(), QString::number(x.f.newId),
                 QString::number(x.f.oldId), QStringLiteral("100000"),
                 QString::number(run * 100000), QString::number(first),
                 QString::number(kPhysProducts)});
        },
        4, kPhysKeys, 20ms, 150ms);
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 4);
    // Each date: no rows, or one row per product, all of one save.
    EXPECT_EQ(PhysFixture::yearCount(
                  "Select count(*) from (Select DocDate from PhysStk group by DocDate having "
                  "count(*) <> ? or count(distinct Qty) <> 1 or count(distinct PrdId) <> ?)",
                  {kPhysProducts, kPhysProducts}),
              0);
    for (const testing_support::SaveReport& r : killed.saved)
        EXPECT_GE(PhysFixture::yearCount("Select count(*) from PhysStk where Qty >= ?", {r[0]}),
                  kPhysProducts)
            << "the save of " << r[0] << " went back";
    // Codes hold only counts that were committed: the latest committed count
    // is the largest stored, and no code is beyond it.
    const double latest = PhysFixture::yearValue("Select max(Qty) from PhysStk").toDouble();
    EXPECT_EQ(
        PhysFixture::value(db::cnMst, "Select count(*) from RtlCd where Qty > ?", {latest}).toInt(),
        0);
    // What a killed run left for the masters is finished at the next open.
    core::pending::FinishLeftOver();
    EXPECT_EQ(
        PhysFixture::value(db::cnMst, "Select count(*) from RtlCd where Qty = ?", {latest}).toInt(),
        kPhysProducts);
}

}  // namespace
