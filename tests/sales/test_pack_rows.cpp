// The pack break-up rows of a counter line: written, read, renumbered when a
// line goes, copied from a shown bill and into a saved one.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/pack_rows.h"

namespace {

using namespace sales;
using namespace counter_testing;

constexpr qint16 kLane = 7;

PackLine newLine(qint16 srNo) {
    return {kLane, srNo, 1, 0};
}

class PackRows : public CounterTest {};

TEST_F(PackRows, ThreeOfTwelveAndOneOfSixGiveFourPacksOf42) {
    ASSERT_TRUE(ReplacePackRows(newLine(1), 5, {{3, 12}, {1, 6}}));
    const QList<PackRow> rows = ReadPackRows(newLine(1));
    ASSERT_EQ(rows.size(), 2);
    const PackTotals t = TotalsOf(rows);
    EXPECT_EQ(t.packs, 4);
    EXPECT_EQ(t.quantity, 42);
    EXPECT_EQ(TotalsOf({{2, 0}}).quantity, 0);  // packs without a size count no quantity
}

TEST_F(PackRows, ReplacingTouchesOnlyThatLineOfThatWindow) {
    ASSERT_TRUE(ReplacePackRows(newLine(1), 5, {{3, 12}}));
    ASSERT_TRUE(ReplacePackRows({8, 1, 1, 0}, 5, {{9, 9}}));
    ASSERT_TRUE(ReplacePackRows(newLine(1), 5, {}));
    EXPECT_TRUE(ReadPackRows(newLine(1)).isEmpty());
    EXPECT_EQ(ReadPackRows({8, 1, 1, 0}).size(), 1);
}

TEST_F(PackRows, RemovingLineTwoOfFourMovesTheLinesBelowUp) {
    for (qint16 line = 1; line <= 4; ++line)
        ASSERT_TRUE(ReplacePackRows(newLine(line), 5, {{double(line), 10}}));
    ASSERT_TRUE(RemovePackLine(kLane, 0, 2, 4));
    QList<double> packs;
    for (qint16 line = 1; line <= 4; ++line) {
        const QList<PackRow> rows = ReadPackRows(newLine(line));
        packs << (rows.isEmpty() ? 0 : rows[0].packs);
    }
    EXPECT_EQ(packs, QList<double>({1, 3, 4, 0}));
}

TEST_F(PackRows, ASavedBillsRowsComeToTheWindowAndGoBackOnSave) {
    ASSERT_TRUE(ReplacePackRows(newLine(1), 5, {{3, 12}, {1, 6}}));
    ASSERT_TRUE(
        db::inTransaction(db::cnYear, [] { return SaveDetQty(kLane, true, 0, 40, 400, 1, 42); }));
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT count(*) FROM SpDetQty WHERE SPId = 40 AND SPDetId = 400 "
                     "AND TempId = 0 AND SrNo = 1")
                  .toInt(),
              2);
    ASSERT_TRUE(PopTempQty(kLane, 40));
    const QList<PackRow> shown = ReadPackRows({kLane, 1, 0, 40});
    EXPECT_EQ(TotalsOf(shown).quantity, 42);
    ASSERT_TRUE(PopTempQty(kLane, 40));  // shown again: replaced, not doubled
    EXPECT_EQ(ReadPackRows({kLane, 1, 0, 40}).size(), 2);
}

// Rows that are no break-up of the line's saved quantity stay behind: a
// quantity one ten-thousandth or less away is another quantity. A break-up
// whose total differs only in the last bits of a double (0.1 + 0.2 against
// 0.3) is the quantity and is copied.
TEST_F(PackRows, OnlyABreakUpOfTheSavedQuantityIsSaved) {
    const struct {
        QList<PackRow> rows;
        double quantity;
        int saved;
    } cases[] = {{{{3, 0.125}}, 5, 0},      {{{3, 0.125}}, 0.375, 1},
                 {{{3, 0.125}}, 0.3751, 0}, {{{3, 0.125}}, 0.37505, 0},
                 {{{3, 0.125}}, 0.3752, 0}, {{{1, 0.1}, {1, 0.2}}, 0.3, 2},
                 {{{3, 0.1}}, 0.3, 1},      {{{1, 0.7}, {1, 0.1}}, 0.8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        ASSERT_TRUE(ReplacePackRows(newLine(1), 5, c.rows));
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM SpDetQty"));
        ASSERT_TRUE(db::inTransaction(
            db::cnYear, [&] { return SaveDetQty(kLane, true, 0, 40, 400, 1, c.quantity); }));
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SpDetQty").toInt(), c.saved);
    }
}

}  // namespace
