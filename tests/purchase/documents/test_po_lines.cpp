// The purchase order's line rules and totals: discounts and tax in their
// order, the sale rate of each rate type, percentages on a base of 0, the
// suggested quantity, and the charges coupled to the gross.

#include <gtest/gtest.h>

#include "purchase/documents/po_lines.h"
#include "purchase/documents/po_totals.h"

namespace {

using namespace purchase::documents::po;

// Builds a line through the same commits the screen's typing uses, so its amount is already worked
// out. The rate type goes in before the first commit because the sale rate is derived by it. Both
// figures must be above zero, or the commit is refused and the calling test fails.
PoLine lineOf(double qty, double rate) {
    PoLine l;
    l.cells[cPrdId] = QStringLiteral("7");
    l.cells[cRateType] = kMarkUp;
    EXPECT_TRUE(CommitNumber(l, cRate, rate));
    EXPECT_TRUE(CommitNumber(l, cQty, qty));
    return l;
}

TEST(PoLineFigures, DiscountCashDiscountAndTaxFollowEachOther) {
    PoLine l = lineOf(10, 100);
    EXPECT_EQ(l.cells[cAmount], "1000.00");
    // Each percentage works on what the one before left: 10% of 1000 is 100, 5% of 900 is 45, 4%
    // of 855 is 34.20, and 855 + 34.20 = 889.20.
    CommitNumber(l, cDiscRate, 10);
    CommitNumber(l, cCashDiscRate, 5);
    CommitNumber(l, cTaxRate, 4);
    EXPECT_EQ(l.cells[cDiscVal], "100.00");
    EXPECT_EQ(l.cells[cCashDiscVal], "45.00");
    EXPECT_EQ(l.cells[cTaxVal], "34.20");
    EXPECT_EQ(l.cells[cLineAmt], "889.20");
    // A new quantity recomputes every value from its rate.
    CommitNumber(l, cQty, 20);
    EXPECT_EQ(l.cells[cDiscVal], "200.00");
    // On 2000 the steps give 200, 90 and 68.40, so 1710 + 68.40 = 1778.40.
    EXPECT_EQ(l.cells[cLineAmt], "1778.40");
}

TEST(PoLineFigures, TypedValuesGiveTheirPercentagesAndABaseOfZeroGivesZero) {
    struct Case {
        int valueCol, rateCol;
        double typed;
        const char* rate;
    } cases[] = {{cDiscVal, cDiscRate, 50, "5.00"},
                 {cCashDiscVal, cCashDiscRate, 95, "10.00"},
                 {cTaxVal, cTaxRate, 85.5, "10.00"}};
    for (const Case& c : cases) {
        PoLine l = lineOf(10, 100);
        // The earlier deductions are entered first to set the base: 95 is 10% of 950, and 85.50 is
        // 10% of 855.
        if (c.valueCol != cDiscVal) CommitNumber(l, cDiscVal, 50);
        if (c.valueCol == cTaxVal) CommitNumber(l, cCashDiscVal, 95);
        EXPECT_TRUE(CommitNumber(l, c.valueCol, c.typed));
        EXPECT_EQ(l.cells[c.rateCol], c.rate) << c.valueCol;
        // An empty line has no amount to divide by; the typed value is accepted and its percentage
        // is 0.
        PoLine empty;
        empty.cells[cRateType] = kMarkUp;
        EXPECT_TRUE(CommitNumber(empty, c.valueCol, c.typed));
        EXPECT_EQ(empty.cells[c.rateCol], "0.00") << c.valueCol;
    }
}

TEST(PoLineFigures, QuantityAndRateRefuseZeroOrLess) {
    PoLine l = lineOf(2, 50);
    for (int col : {cQty, cRate})
        for (double v : {0.0, -3.0}) EXPECT_FALSE(CommitNumber(l, col, v)) << col;
    // A refused figure leaves the line as it was, 2 x 50.
    EXPECT_EQ(l.cells[cAmount], "100.00");
}

TEST(PoSaleRate, EachRateTypeDerivesTheSaleRateAndLeavesTheAmount) {
    PoLine l = lineOf(1, 50);
    CommitNumber(l, cMarkRate, 10);
    EXPECT_EQ(l.cells[cMarkVal], "5.00");
    EXPECT_EQ(l.cells[cSalesRate], "55.00");
    EXPECT_EQ(l.cells[cLineAmt], "50.00");
    // Setting the type alone recalculates nothing; the MRP commit does. The 10% kept from before
    // now comes off the MRP: 80 - 8 = 72.
    l.cells[cRateType] = kDownFromMrp;
    CommitNumber(l, cMRP, 80);
    EXPECT_EQ(l.cells[cMarkVal], "8.00");
    EXPECT_EQ(l.cells[cSalesRate], "72.00");
    EXPECT_EQ(l.cells[cLineAmt], "50.00");
    // A value typed: the percentage on its base, 0 on a base of 0.
    CommitNumber(l, cMarkVal, 20);
    // 20 on a base of 80 is 25%, and 80 - 20 = 60.
    EXPECT_EQ(l.cells[cMarkRate], "25.00");
    EXPECT_EQ(l.cells[cSalesRate], "60.00");
    PoLine noRate;
    // The lower-case code is accepted and adds the mark: 0 + 5 = 5.
    noRate.cells[cRateType] = QStringLiteral("mu");
    CommitNumber(noRate, cMarkVal, 5);
    EXPECT_EQ(noRate.cells[cMarkRate], "0.00");
    EXPECT_EQ(noRate.cells[cSalesRate], "5.00");
}

TEST(PoSuggestedQty, ReOrderPlusShortfallAtLeastOne) {
    // The shortfall is signed: 20 + (10 - 2) = 28, but 20 + (10 - 50) = -20, which is raised to 1.
    // A surplus therefore eats into the re-order level.
    EXPECT_EQ(SuggestedQty(2, 10, 20), 28);
    EXPECT_EQ(SuggestedQty(50, 10, 20), 1);
    EXPECT_EQ(SuggestedQty(10, 10, 0), 1);
    PoLine l;
    PutStockLevels(l, 2, 10, 20);
    EXPECT_EQ(l.cells[cQty], "28");
    EXPECT_EQ(l.cells[cShort], "8");
}

TEST(PoTotalsCharges, TheRateHoldsAndTheValueFollowsTheGross) {
    QList<PoLine> lines{lineOf(10, 100), PoLine()};
    core::FooterBoxes boxes;
    boxes.text[core::fbAORate] = QStringLiteral("10");
    // editBox names the box last typed in, which decides which side of the rate and value pair is
    // kept. Here the rate holds: 10% of 1000 is 100.
    boxes.editBox = core::fbAORate;
    PoTotals t = CalcTotals(lines, boxes);
    EXPECT_EQ(boxes.text[core::fbAOVal], "100.00");
    EXPECT_DOUBLE_EQ(t.net, 1100);
    EXPECT_EQ(PlainQty(t.qty), "10");
    // A line edited afterwards: every value follows its rate again.
    CommitNumber(lines[0], cQty, 20);
    // After a line change the rate is kept and the value worked out again: 10% of 2000 is 200.
    boxes.editBox = core::kLineChanged;
    t = CalcTotals(lines, boxes);
    EXPECT_EQ(boxes.text[core::fbAORate], "10");
    EXPECT_EQ(boxes.text[core::fbAOVal], "200.00");
    EXPECT_DOUBLE_EQ(t.net, 2200);
}

TEST(PoTotalsCharges, AValueTypedOnAnEmptyGridIsTheNet) {
    QList<PoLine> lines{PoLine()};
    core::FooterBoxes boxes;
    boxes.text[core::fbAOVal] = QStringLiteral("75");
    // With a gross of 0 no percentage can be formed, so the typed value stands and the rate box
    // stays empty.
    boxes.editBox = core::fbAOVal;
    const PoTotals t = CalcTotals(lines, boxes);
    EXPECT_DOUBLE_EQ(t.net, 75);
    EXPECT_EQ(boxes.text[core::fbAORate], "");
}

}  // namespace
