// The look-ups that the billing screens call: a line's scheme discount by
// product, sub group or main group, a bill's slab discount, the points of a
// line and a bill, their money value, a customer's purchases and category,
// and a bill's posted amount.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "scheme_fixture.h"
#include "schemes/scheme_lookups.h"

namespace {

using scheme_tests::SchemeSpec;
using scheme_tests::SchemeTest;
namespace db = platform::db;
using namespace schemes;

// The day must lie within the dates that addScheme gives a scheme by default, since the tests rely
// on such schemes being in force.
const QDate kDay(2024, 7, 15);

// The helpers fix the databases and the day, and expect the query itself to succeed, so a zero in
// a test means that nothing was earned and not that the query failed.
class LookupTest : public SchemeTest {
  protected:
    // Looks for the most specific level over the active schemes together: one product row anywhere
    // puts the group rows of the other schemes aside.
    DiscountPair discount(qint32 prdId, double amount) {
        db::Result r;
        const DiscountPair d = GetSchemeDiscount(db::cnMst, db::cnSet, kDay, prdId, amount, &r);
        EXPECT_TRUE(testing_support::Succeeded(r));
        return d;
    }
    // Settles the level within each scheme and then adds the schemes up, so the result can differ
    // from discount() on the same rows.
    DiscountPair bySchm(qint32 prdId, double amount) {
        db::Result r;
        const DiscountPair d =
            GetSchemeDiscountBySchm(db::cnMst, db::cnSet, kDay, prdId, amount, &r);
        EXPECT_TRUE(testing_support::Succeeded(r));
        return d;
    }
    DiscountPair slab(double amount) {
        db::Result r;
        const DiscountPair d = GetSlabDiscount(db::cnSet, kDay, amount, &r);
        EXPECT_TRUE(testing_support::Succeeded(r));
        return d;
    }
    float linePoints(qint32 prdId, double qty, double amount) {
        db::Result r;
        const float p = GetLinePoints(db::cnMst, db::cnSet, kDay, prdId, qty, amount, &r);
        EXPECT_TRUE(testing_support::Succeeded(r));
        return p;
    }
    qint32 x() const { return year.firstPrdId; }
};

TEST_F(LookupTest, NoActiveSchemeGivesNothing) {
    EXPECT_DOUBLE_EQ(discount(x(), 200).value, 0);
    EXPECT_DOUBLE_EQ(discount(x(), 200).rate, 0);
    EXPECT_DOUBLE_EQ(bySchm(x(), 200).value, 0);
    EXPECT_DOUBLE_EQ(slab(5000).value, 0);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 350), 0);
    EXPECT_FLOAT_EQ(GetBillPoints(db::cnSet, kDay, 250), 0);
    EXPECT_DOUBLE_EQ(GetPointsValue(db::cnSet, kDay, 10), 0);
    // An amount this large is above the limits of the shipped categories, so the result is the top
    // one; with the table empty the answer is 0.
    EXPECT_EQ(GetCustCategory(db::cnCnt, 1e12), 3);  // the shipped categories
    ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnCnt, "DELETE FROM CNTCat")));
    EXPECT_EQ(GetCustCategory(db::cnCnt, 1e12), 0);
}

TEST_F(LookupTest, ProductLevelWinsOverEverySchemesGroupRows) {
    const auto p = product(x());
    // Without a main group the second scheme's row could not apply to this product, and the
    // comparison would be empty.
    ASSERT_GT(p.mainGroupId, 0);
    const qint32 schemeP = addScheme({});
    addItem(schemeP, "3", x(), 5, 0);
    const qint32 schemeQ = addScheme({});
    addItem(schemeQ, "1", p.mainGroupId, 10, 0);

    // Only the product row counts: 5 percent of 200 is 10.
    const DiscountPair d = discount(x(), 200);
    EXPECT_DOUBLE_EQ(d.rate, 5);
    EXPECT_DOUBLE_EQ(d.value, 10);
    // Both schemes count here: 5 and 10 make 15 percent, which is 30 on 200.
    const DiscountPair s = bySchm(x(), 200);
    EXPECT_DOUBLE_EQ(s.rate, 15);
    EXPECT_DOUBLE_EQ(s.value, 30);
}

TEST_F(LookupTest, SubGroupRowsBeforeMainGroupRows) {
    const auto p = product(x());
    const qint32 s1 = addScheme({});
    addItem(s1, "1", p.mainGroupId, 10, 0);
    EXPECT_DOUBLE_EQ(discount(x(), 200).rate, 10);
    const qint32 s2 = addScheme({});
    addItem(s2, "2", p.subGroupId, 4, 0);
    // The new sub group row replaces the main group's 10 percent instead of adding to it.
    EXPECT_DOUBLE_EQ(discount(x(), 200).rate, 4);
    // Scheme by scheme, each scheme keeps its own level.
    EXPECT_DOUBLE_EQ(bySchm(x(), 200).rate, 4 + 10);
}

TEST_F(LookupTest, RowsOfTheChosenLevelAddUp) {
    addItem(addScheme({}), "3", x(), 5, 0);
    addItem(addScheme({}), "3", x(), 3, 0);
    // 5 and 3 percent of 200 are 10 and 6, together 16, and 16 of 200 is 8 percent.
    const DiscountPair d = discount(x(), 200);
    EXPECT_DOUBLE_EQ(d.value, 16);
    EXPECT_DOUBLE_EQ(d.rate, 8);
    const DiscountPair s = bySchm(x(), 200);
    EXPECT_DOUBLE_EQ(s.value, 16);
    EXPECT_DOUBLE_EQ(s.rate, 8);
}

TEST_F(LookupTest, ValueRowGivesItsValueWhateverTheQuantity) {
    addItem(addScheme({}), "3", x(), 0, 10);
    // The rate is worked out from the value: 10 on an amount of 200 is 5 percent.
    const DiscountPair d = discount(x(), 200);
    EXPECT_DOUBLE_EQ(d.value, 10);
    EXPECT_DOUBLE_EQ(d.rate, 5);
}

TEST_F(LookupTest, AmountOfZeroSumsThePercentages) {
    addItem(addScheme({}), "3", x(), 5, 0);
    addItem(addScheme({}), "3", x(), 0, 10);
    // With an amount of 0 no rate can be worked out from the value. The rate is the sum of the
    // percentage rows, 5, and the value row adds its 10 to the value alone.
    const DiscountPair d = discount(x(), 0);
    EXPECT_DOUBLE_EQ(d.value, 10);
    EXPECT_DOUBLE_EQ(d.rate, 5);
}

TEST_F(LookupTest, RowWithRateAndValueIsAPercentageRow) {
    addItem(addScheme({}), "3", x(), 5, 30);
    // The percentage goes first and the row's value of 30 is ignored: 5 percent of 200 gives 10.
    const DiscountPair d = discount(x(), 200);
    EXPECT_DOUBLE_EQ(d.value, 10);
    EXPECT_DOUBLE_EQ(d.rate, 5);
}

TEST_F(LookupTest, InactiveOrOtherKindsChangeNoBill) {
    // Each row would change a result if its scheme were taken. In turn they fail on status, on
    // kind, and on one of the two year ids, while their product is the one asked for.
    addItem(addScheme({.stts = "2"}), "3", x(), 5, 0);
    addItem(addScheme({.stts = "3"}), "3", x(), 5, 0);
    addItem(addScheme({.type = 2, .subType = 1}), "3", x(), 5, 0);
    addItem(addScheme({.type = 4, .subType = 2}), "3", x(), 5, 0);
    addItem(addScheme({.newId = static_cast<qint16>(year.newId + 1)}), "3", x(), 5, 0);
    addItem(addScheme({.oldId = static_cast<qint16>(year.oldId + 1)}), "3", x(), 5, 0);
    const qint32 free = addScheme({.type = 2, .subType = 2});
    // A slab from 0 with an open end would hold the 500 asked for below, so only the kind of the
    // scheme keeps it out.
    addSlab(free, 0, 0, 5, 0);
    // A scheme of kind 4 carries the same amounts as a points scheme, and must give no points for
    // the line or the bill and no money value.
    const qint32 voucher = addScheme({.type = 4, .subType = 2, .schmAmt = 10, .redeemAmt = 1});
    addItem(voucher, "3", x(), 1, 0, 1);
    EXPECT_DOUBLE_EQ(discount(x(), 200).value, 0);
    EXPECT_DOUBLE_EQ(bySchm(x(), 200).value, 0);
    EXPECT_DOUBLE_EQ(slab(500).value, 0);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 200), 0);
    EXPECT_FLOAT_EQ(GetBillPoints(db::cnSet, kDay, 500), 0);
    EXPECT_DOUBLE_EQ(GetPointsValue(db::cnSet, kDay, 10), 0);
}

TEST_F(LookupTest, FirstWrittenSlabThatHoldsTheAmount) {
    const qint32 s = addScheme({.type = 1, .subType = 2});
    addSlab(s, 0, 1000, 2, 0);
    addSlab(s, 1000, 0, 3, 0);
    // Both ends of a slab belong to it, so 1000 fits both rows; the first one written decides, and
    // 2 percent gives 20.
    DiscountPair d = slab(1000);
    EXPECT_DOUBLE_EQ(d.rate, 2);
    EXPECT_DOUBLE_EQ(d.value, 20);
    // 5000 is past the first slab, and the second has To 0 and no upper end: 3 percent gives 150.
    d = slab(5000);
    EXPECT_DOUBLE_EQ(d.rate, 3);
    EXPECT_DOUBLE_EQ(d.value, 150);
}

TEST_F(LookupTest, SlabsOfZeroAmount) {
    const qint32 s = addScheme({.type = 1, .subType = 2});
    addSlab(s, 0, 100, 4, 0);
    // Zero lies within 0 to 100, so the slab applies: its rate is reported though it yields no
    // money.
    DiscountPair d = slab(0);
    EXPECT_DOUBLE_EQ(d.rate, 4);
    EXPECT_DOUBLE_EQ(d.value, 0);
    // The second scheme adds 25 to the value. No rate can be drawn from 25 on an amount of 0, so
    // the rate stays at 4.
    const qint32 t = addScheme({.type = 1, .subType = 2});
    addSlab(t, 0, 100, 0, 25);
    d = slab(0);
    EXPECT_DOUBLE_EQ(d.rate, 4);  // the value slab leaves the rate
    EXPECT_DOUBLE_EQ(d.value, 25);
}

TEST_F(LookupTest, SeveralSlabSchemesAddUp) {
    addSlab(addScheme({.type = 1, .subType = 2}), 0, 0, 2, 0);
    addSlab(addScheme({.type = 1, .subType = 2}), 100, 0, 0, 50);
    // The first slab gives 2 percent of 1000, which is 20, and the second a flat 50. The total of
    // 70 is 7 percent of the amount.
    const DiscountPair d = slab(1000);
    EXPECT_DOUBLE_EQ(d.value, 70);
    EXPECT_DOUBLE_EQ(d.rate, 7);
}

TEST_F(LookupTest, LinePointsPerQuantityOrPerValue) {
    const qint32 byQty = addScheme({.type = 3});
    // For a points scheme the row reads as 1 point for a quantity of 2. A quantity of 5 earns 2.5,
    // so parts of a point are kept.
    addItem(byQty, "3", x(), 1, 0, 2);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 350), 2.5f);
    // The first scheme is switched off, or its 2.5 points would be added to the next result.
    ASSERT_TRUE(testing_support::Succeeded(
        db::exec(db::cnSet, "UPDATE SchmMst SET SchmStts = '2' WHERE SchmId = ?", {byQty})));
    const qint32 byValue = addScheme({.type = 3});
    // Here 1 point is given for 100 of the amount: 350 earns 3.5, whatever the quantity.
    addItem(byValue, "3", x(), 1, 100, 0);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 350), 3.5f);
    // A row with neither earns nothing; a product's group row counts when
    // the scheme names no product.
    const auto p = product(x());
    const qint32 grouped = addScheme({.type = 3});
    addItem(grouped, "3", x(), 1, 0, 0);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 350), 3.5f);
    const qint32 byGroup = addScheme({.type = 3});
    // The sub group row gives 2 points for a quantity of 1, so 5 pieces earn 10 on top of the 3.5
    // from the scheme by value.
    addItem(byGroup, "2", p.subGroupId, 2, 0, 1);
    EXPECT_FLOAT_EQ(linePoints(x(), 5, 350), 3.5f + 10);
}

TEST_F(LookupTest, BillPointsAndTheirValue) {
    addScheme({.type = 3, .schmAmt = 100, .redeemAmt = 0.5});
    // One point for 100 makes 2.5 points on a bill of 250; the redeem amount plays no part in
    // this.
    EXPECT_FLOAT_EQ(GetBillPoints(db::cnSet, kDay, 250), 2.5f);
    // A scheme with a bill amount of 0 adds no points, but as the newest one it sets what a point
    // is worth.
    addScheme({.type = 3, .schmAmt = 0, .redeemAmt = 2});
    EXPECT_FLOAT_EQ(GetBillPoints(db::cnSet, kDay, 250), 2.5f);
    // The value takes the redeem amount of the highest scheme id.
    EXPECT_DOUBLE_EQ(GetPointsValue(db::cnSet, kDay, 10), 20);
}

TEST_F(LookupTest, SchemeWithoutBillAmountGivesNoBillPoints) {
    // An amount of 0 is the divisor here, so it has to end in zero points and not in an infinite
    // figure.
    addScheme({.type = 3, .schmAmt = 0});
    EXPECT_FLOAT_EQ(GetBillPoints(db::cnSet, kDay, 250), 0);
}

TEST_F(LookupTest, CustomerCategoryByAmount) {
    const double lowest = number(db::cnCnt, "Select min(CNTCatAmt) from CNTCat");
    const qint16 lowestId = static_cast<qint16>(
        number(db::cnCnt, "Select CNTCatId from CNTCat where CNTCatAmt = ?", {lowest}));
    // The limit itself belongs to the category: just below the lowest there is none, which gives
    // 0, and at the lowest the category is reached.
    EXPECT_EQ(GetCustCategory(db::cnCnt, lowest - 0.01), 0);
    EXPECT_EQ(GetCustCategory(db::cnCnt, lowest), lowestId);
    ASSERT_TRUE(testing_support::Succeeded(
        db::exec(db::cnCnt, "INSERT INTO CNTCat VALUES (9, 'TOP', 1000000000, '')")));
    // The same edge at the upper end: a hundredth less than the limit stays in a lower category.
    EXPECT_EQ(GetCustCategory(db::cnCnt, 1000000000), 9);
    EXPECT_NE(GetCustCategory(db::cnCnt, 999999999.99), 9);
}

TEST_F(LookupTest, PostedAmountOfABill) {
    const qint32 spId =
        static_cast<qint32>(number(db::cnYear, "Select min(SPId) from SP where DocId = 135"));
    // The expected amount is read from the linked accounts row directly, and must be above 0, so
    // that the zeros further down show a real change.
    const double posted = number(db::cnYear,
                                 "Select f.DocAmt from SP s, File1 f where s.SPId = ? and "
                                 "f.File1Id = s.File1Id",
                                 {spId});
    ASSERT_GT(posted, 0);
    db::Result r;
    EXPECT_DOUBLE_EQ(GetBillPostedAmt(db::cnYear, spId, &r), posted);
    EXPECT_TRUE(testing_support::Succeeded(r));
    // Without its accounts link the bill has no posted amount.
    ASSERT_TRUE(testing_support::Succeeded(db::exec(
        db::cnYear, "DELETE FROM MdlsDefM WHERE MdlId = 2 And EngnId = 1 And MdlFrTrnId = ?",
        {spId})));
    EXPECT_DOUBLE_EQ(GetBillPostedAmt(db::cnYear, spId), 0);
    // A bill id that does not exist gives 0 as well.
    EXPECT_DOUBLE_EQ(GetBillPostedAmt(db::cnYear, 99999999), 0);
}

TEST_F(LookupTest, CustomerSalesOfCashBillsAndCreditInvoices) {
    // The bills are first shared out among customers 1 to 3, so the sum over these three must
    // equal the sales of both document kinds.
    ASSERT_GT(testing_support::GiveBillsCustomers(year, 3), 0);
    double total = 0;
    for (int c = 1; c <= 3; ++c) total += GetCustSales(db::cnYear, c);
    // The footer amounts and the line amounts are summed by separate queries. Joined in one, a
    // bill's footer would count once for each of its lines.
    const double footer = number(db::cnYear,
                                 "Select Sum(-DiscVal+STaxVal+AddOthVal-LessOthVal+RoundUp) from "
                                 "SP where DocId IN (135, 141)");
    const double lines = number(db::cnYear,
                                "Select Sum(d.Rate*d.Qty-d.Disc1Val-d.Disc2Val) from SP s, SPDet "
                                "d where s.SPId = d.SPId and s.DocId IN (135, 141)");
    EXPECT_NEAR(total, footer + lines, 1e-6);
    EXPECT_GT(GetCustSales(db::cnYear, 1), 0);
    EXPECT_DOUBLE_EQ(GetCustSales(db::cnYear, 4), 0);
    // A customer's sales of another year count nothing here.
    core::ctx().intOldId = static_cast<qint16>(year.oldId + 1);
    EXPECT_DOUBLE_EQ(GetCustSales(db::cnYear, 1), 0);
}

TEST_F(LookupTest, FixtureGivesCashBillsAndCreditInvoicesCustomers) {
    const int given = testing_support::GiveBillsCustomers(year, 3);
    // The number returned must match the bills of both kinds, so none was passed over.
    EXPECT_EQ(given, number(db::cnYear, "Select count(*) from SP where DocId IN (135, 141)"));
    EXPECT_EQ(number(db::cnYear,
                     "Select count(*) from SP where DocId IN (135, 141) and CNTId not between 1 "
                     "and 3"),
              0);
    // Customer 1 appears on these two kinds of document and on no other.
    EXPECT_EQ(number(db::cnYear, "Select count(*) from SP where DocId = 141 and CNTId = 1") +
                  number(db::cnYear, "Select count(*) from SP where DocId = 135 and CNTId = 1"),
              number(db::cnYear, "Select count(*) from SP where CNTId = 1"));
    EXPECT_EQ(number(db::cnYear,
                     "Select count(*) from SP where DocId NOT IN (135, 141) and "
                     "CNTId <> 0"),
              0);
}

TEST_F(LookupTest, FailedQueryReachesTheCaller) {
    // The slab table is dropped so that the look-up fails in the database; the active slab scheme
    // gives it a reason to read that table.
    ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnSet, "DROP TABLE SchmSlab")));
    addScheme({.type = 1, .subType = 2});
    db::Result r;
    // The look-up is called directly because slab() expects success. The discount is 0 just as it
    // is when no slab applies, so a caller can tell the two apart only by the result passed in.
    const DiscountPair d = GetSlabDiscount(db::cnSet, kDay, 100, &r);
    EXPECT_FALSE(r.ok());
    EXPECT_DOUBLE_EQ(d.value, 0);
}

}  // namespace
