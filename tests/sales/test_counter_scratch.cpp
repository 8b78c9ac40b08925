// The rows a counter window keeps in the work database while a bill is made.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/counter_scratch.h"

namespace {

using namespace counter_testing;
using namespace sales;

// Puts rows straight into the work database, calls one of the removal functions and looks at what
// is left. Pack rows belong to a window by TempLanId, a scratch return's header and lines by SPId.
// Rows of a second owner show that a removal stays within its own.
class CounterScratch : public CounterTest {
  protected:
    void addPackRow(int tempLanId) {
        ASSERT_TRUE(db::exec(db::cnWork,
                             "INSERT INTO SpDetQty (SPDetQtyId, SrNo, TempId, TempLanId) VALUES "
                             "((SELECT coalesce(max(SPDetQtyId), 0) + 1 FROM SpDetQty), 1, 1, ?)",
                             {tempLanId}));
    }
    int count(const QString& cn, const QString& sql) { return scalar(cn, sql).toInt(); }
};

TEST_F(CounterScratch, ClearingRemovesOnlyTheWindowsOwnRows) {
    addPackRow(1);
    addPackRow(1);
    addPackRow(2);
    ASSERT_TRUE(ClearPackRows(1));
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SpDetQty WHERE TempLanId = 1"), 0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SpDetQty WHERE TempLanId = 2"), 1);
}

TEST_F(CounterScratch, AScratchReturnIsRemovedWithItsLinesAndNoOther) {
    for (int id : {1, 2}) {
        db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (?, 1)", {id});
        db::exec(db::cnWork, "INSERT INTO SPDetT (SPDetId, SPId) VALUES (?, ?)", {id, id});
    }
    ASSERT_TRUE(DeleteScratchReturn(1));
    // The joined ids tell which row is left, not just how many: "2" reads as 2, while "1,2" is no
    // number and would read as 0.
    EXPECT_EQ(count(db::cnWork, "SELECT group_concat(SPId) FROM SPT"), 2);
    EXPECT_EQ(count(db::cnWork, "SELECT group_concat(SPId) FROM SPDetT"), 2);
}

TEST_F(CounterScratch, AFailedRemovalIsReportedAndLeavesNothingOpen) {
    db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (1, 1)");
    // Without the line table the second delete must fail after the header's has run.
    db::exec(db::cnWork, "DROP TABLE SPDetT");
    EXPECT_FALSE(DeleteScratchReturn(1));
    // The header's delete was rolled back with the failed line delete.
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 1);
    // A BEGIN inside an open transaction would be refused.
    EXPECT_TRUE(db::exec(db::cnWork, "BEGIN").ok());  // no transaction was left open
    db::exec(db::cnWork, "ROLLBACK");
}

}  // namespace
