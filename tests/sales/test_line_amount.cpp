// The line amount rule and the arithmetic of a line whose cell changes.

#include <gtest/gtest.h>

#include "sales/bill_document.h"
#include "sales/line_amount.h"
#include "sales/line_cells.h"
#include "sales/product_fill.h"

namespace {

using namespace sales;

// Tax systems 1 and 2 add the tax to the discounted value: 100 less 10 is 90, 12.5% of it is
// 11.25, so the line comes to 101.25. System 3 takes the tax out of the price instead, so 112 at
// 12% splits into 100 and 12 and the amount stays 112. The discount is a sum off the whole line,
// not off each unit: 2 at 100 less 5 gives 195.
TEST(LineAmount, ByTaxSystem) {
    struct Case {
        double rate, qty, disc, taxRate;
        int taxSys;
        bool taxWritten;
        double taxVal, amount;
    } cases[] = {
        {100, 1, 10, 12.5, 1, true, 11.25, 101.25},  // tax on the amount after discount
        {100, 1, 10, 12.5, 2, true, 11.25, 101.25},
        {112, 1, 0, 12, 3, true, 12.00, 112.00},   // taxable 100.00 inside the rate
        {99.99, 3, 0, 5, 3, true, 14.28, 299.97},  // the taxable value rounded first
        {100, 2, 5, 12.5, 0, false, 0, 195.00},    // no tax system: no tax
        {10.005, 1, 0, 0, 0, false, 0, 10.01},     // half away from zero, as shown
    };
    for (const Case& c : cases) {
        const LineAmounts a = LineAmount(c.rate, c.qty, c.disc, c.taxRate, c.taxSys);
        // Whether a tax value is written is checked apart from its size, because a tax of 0 and no
        // tax at all differ on the bill: the second leaves the tax cell blank.
        EXPECT_EQ(a.taxWritten, c.taxWritten) << c.rate << " " << c.taxSys;
        EXPECT_DOUBLE_EQ(a.taxVal, c.taxVal) << c.rate << " " << c.taxSys;
        EXPECT_DOUBLE_EQ(a.amount, c.amount) << c.rate << " " << c.taxSys;
    }
}

// A scanned line of rate 100, first rate 100, wholesale 80 from 3 on.
BillLine wholesaleLine() {
    BillLine line;
    line.set(colQty, "1.00");
    line.set(colRate, "100.00");
    line.set(colFirstRate, "100.00");
    line.set(colMRP, "120.00");
    line.set(colWSQty, "3");
    line.set(colWSRate, "80");
    line.set(colDiscRate, "10.00");
    return line;
}

TEST(LineCells, RepeatedScansReachTheWholesaleRate) {
    // Each scan adds one and works the line out again. At 2 pieces the discount is 10% of 200; the
    // third piece reaches the wholesale quantity, so the rate drops to 80 and 240 less 24 leaves
    // 216.
    BillLine line = wholesaleLine();
    AddOneScanned(line, 1, 0);
    EXPECT_EQ(line.text(colQty), "2");
    EXPECT_EQ(line.text(colRate), "100.00");
    EXPECT_EQ(line.text(colDiscVal), "20");  // a plain number
    AddOneScanned(line, 1, 0);
    EXPECT_EQ(line.text(colQty), "3");
    EXPECT_EQ(line.text(colRate), "80.00");
    EXPECT_EQ(line.text(colDiscVal), "24");
    EXPECT_EQ(line.text(colAmount), "216.00");

    // For a scan, a wholesale quantity of 0 means no wholesale step. The rate stays at 95 up to
    // five pieces and is not put back to the first rate of 100.
    BillLine noWholesale = wholesaleLine();
    noWholesale.set(colWSQty, "0");
    noWholesale.set(colRate, "95.00");
    for (int i = 0; i < 4; ++i) AddOneScanned(noWholesale, 1, 0);
    EXPECT_EQ(noWholesale.text(colRate), "95.00");

    // Rate type 2 takes the wholesale rate at once, here at 2 pieces, below the quantity of 3 that
    // type 1 waits for.
    BillLine typeTwo = wholesaleLine();
    AddOneScanned(typeTwo, 2, 0);
    EXPECT_EQ(typeTwo.text(colRate), "80.00");
}

TEST(LineCells, TypedQuantityTakesItsRate) {
    BillLine line = wholesaleLine();
    // A typed quantity replaces the old one instead of adding to it, and it writes the discount
    // with two decimals where a scan writes a plain number.
    TakeTypedQty(line, 2, 1, 0);
    EXPECT_EQ(line.text(colQty), "2");
    EXPECT_EQ(line.text(colRate), "100.00");
    TakeTypedQty(line, 3, 1, 0);
    EXPECT_EQ(line.text(colRate), "80.00");
    EXPECT_EQ(line.text(colDiscVal), "24.00");
    // Without a wholesale quantity every quantity takes the wholesale rate.
    line.set(colWSQty, "0");
    TakeTypedQty(line, 1, 1, 0);
    EXPECT_EQ(line.text(colRate), "80.00");
    // A wholesale rate of 0 falls back on the first rate, then the MRP.
    line.set(colWSRate, "0");
    line.set(colRate, "0");
    line.set(colFirstRate, "0");
    TakeTypedQty(line, 1, 1, 0);
    EXPECT_EQ(line.text(colRate), "120.00");
}

TEST(LineCells, ATypedRateAgreesWithTheAmountInEveryRateType) {
    for (int rateType : {1, 2, 3}) {
        BillLine line = wholesaleLine();
        // With no discount, no tax and a quantity of 1, the amount must equal the rate, so a rate
        // changed after the amount was worked out would show up.
        line.set(colDiscRate, "0");
        TakeTypedRate(line, 90, rateType, 1);
        const double shown = CellNumber(line, colRate);
        // Only rate type 1 keeps the typed 90; type 2 puts the wholesale 80 in its place and type
        // 3 the 100.
        EXPECT_EQ(shown, rateType == 1 ? 90 : rateType == 2 ? 80 : 100) << rateType;
        EXPECT_EQ(CellNumber(line, colAmount), shown) << rateType;
    }
}

TEST(LineCells, AZeroDivisorLeavesTheQuotientCell) {
    BillLine line;
    line.set(colQty, "0");
    line.set(colRate, "50.00");
    line.set(colDiscRate, "5.00");
    line.set(colTaxRate, "4.00");
    // The rate would be 10 as a share of 0 x 50, so it keeps its 5.00. The rest is still worked
    // out: 0 less 10 is -10, and 4% tax on that brings it to -10.40.
    Divided d = TakeDiscVal(line, 10, 1);
    EXPECT_TRUE(d.byZero);
    EXPECT_EQ(line.text(colDiscRate), "5.00");
    EXPECT_EQ(line.text(colDiscVal), "10.00");
    EXPECT_EQ(line.text(colAmount), "-10.40");

    line.set(colRate, "20.00");
    // A typed amount sets the rate to amount / quantity; with quantity 0 the rate stays, but the
    // typed amount is kept.
    d = TakeAmount(line, 40);
    EXPECT_TRUE(d.byZero);
    EXPECT_EQ(line.text(colRate), "20.00");
    EXPECT_EQ(line.text(colAmount), "40");

    line.set(colDiscVal, "0");
    d = TakeTaxVal(line, 3);
    EXPECT_TRUE(d.byZero);
    EXPECT_EQ(line.text(colTaxRate), "4.00");

    // With a quantity of 2 the same steps divide: 45 / 2 gives the rate 22.50, then a tax of 4.5
    // on 45 gives 10% and an amount of 49.50.
    line.set(colQty, "2");
    EXPECT_FALSE(TakeAmount(line, 45).byZero);
    EXPECT_EQ(line.text(colRate), "22.50");
    EXPECT_EQ(line.text(colDiscVal), "0");
    EXPECT_FALSE(TakeTaxVal(line, 4.5).byZero);
    EXPECT_EQ(line.text(colTaxRate), "10.00");
    EXPECT_EQ(line.text(colAmount), "49.50");
}

TEST(LineFill, BatchColumnsAndTax) {
    BatchFill fill;
    fill.batch.salRate = 80;
    fill.batch.wsRate = 90;
    fill.batch.mrpRate = 0;
    fill.batch.purRate = 61.5;
    fill.rate = 100;
    fill.scheme = {10, 10};
    fill.tax = LineTax{1, 12.5};
    BillLine line;
    WriteBatchRates(line, fill, 1);
    // The lower of the batch's sale and wholesale rates goes in: 80 against 90 here, 70 against 80
    // in the second fill.
    EXPECT_EQ(line.text(colWSRate), "80");
    EXPECT_EQ(line.text(colLandRate), "61.5");
    EXPECT_EQ(line.text(colQty), "1.00");
    EXPECT_EQ(line.text(colFirstRate), "100.00");
    EXPECT_EQ(line.text(colMRP), "0.00");
    EXPECT_EQ(line.text(colTaxName), "VAT");
    EXPECT_EQ(line.text(colTaxVal), "11.25");
    EXPECT_EQ(line.text(colAmount), "101.25");

    fill.batch.wsRate = 70;
    fill.tax.reset();
    // A new line is needed here, since a tax value left from the first fill would hide whether an
    // untaxed fill writes one.
    BillLine untaxed;
    WriteBatchRates(untaxed, fill, 1);
    EXPECT_EQ(untaxed.text(colWSRate), "70");
    EXPECT_EQ(untaxed.text(colTaxVal), "");
    EXPECT_EQ(untaxed.text(colAmount), "90.00");
}

}  // namespace
