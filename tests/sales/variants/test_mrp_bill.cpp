// The MRP bill without a window: its grid columns and settings, the
// arithmetic of a line, its refusals, the pricing of a new line on each
// entry path, the global discount, the lots of a code and the header's
// numbers, customers and points.

#include "mrp_fixture.h"
#include "sales/line_amount.h"

namespace mrp_testing {
namespace {

using mrp::MrpLine;

// Checks the bill's rules by calling the mrp functions directly on MrpLine values, with no grid or
// window in between. The plain TEST cases need only values built in memory, often by productLine,
// which fills in the amount and discount but leaves the tax value and total unset. The MrpTest
// cases first put products, rates, schemes, lots, bills or contacts in the fixture's data, then
// fill or commit a line, or run a lookup, and compare the result. A commit or fill changes the
// line passed to it, so expectations read that same line afterwards.
MrpLine productLine(double qty, double price, double discRate = 0, double taxRate = 0) {
    MrpLine l;
    l.prdId = 1;
    l.qty = qty;
    l.price = price;
    l.amount = sales::Round2(qty * price);
    l.discRate = discRate;
    // The discount is taken from the amount already rounded, so 200 at 10 percent starts as 20.
    l.discVal = sales::Round2(l.amount * discRate / 100);
    l.taxRate = taxRate;
    return l;
}

TEST(MrpColumns, HeadingsHiddenColumnsAndKinds) {
    const QStringList segments = mrp::MrpFormatString().split('|');
    ASSERT_EQ(segments.size(), 17);
    EXPECT_EQ(segments[1], QString("Prod. Retail Code"));
    EXPECT_EQ(segments[2].size(), 82);
    EXPECT_EQ(segments[3], QString(">Qty").leftJustified(14));
    // The headings end at index 16, yet the hidden list goes on to 17 and 18, so it is not bounded
    // by the number of headings.
    EXPECT_EQ(mrp::MrpHiddenColumns(), (QList<int>{13, 14, 16, 17, 18}));
    EXPECT_EQ(mrp::MrpColKind(mrp::mcName), mrp::MrpKind::List);
    EXPECT_EQ(mrp::MrpColKind(mrp::mcUnit), mrp::MrpKind::Fixed);
}

TEST(MrpSettings, ShortOptionStringsPickNothing) {
    EXPECT_EQ(mrp::MrpSettingsOf(QString(24, '3')).taxPick, 0);
    // Thirteen characters end at index 12, so the carry option at index 13 is absent and falls
    // back to 0, although every character present is 1. The 24 characters above fall short of
    // index 24 in the same way.
    EXPECT_EQ(mrp::MrpSettingsOf(QString(13, '1')).carryMode, 0);
    // All other positions hold 0, so a carry mode or code style read one place off would not give
    // the 1 expected below.
    QString options(25, '0');
    options[5] = '1';
    options[13] = '1';
    options[24] = '3';
    const mrp::MrpSettings full = mrp::MrpSettingsOf(options);
    EXPECT_TRUE(full.inclusive());
    EXPECT_EQ(full.carryMode, 1);
    EXPECT_EQ(full.codeStyle, "1");
}

TEST_F(MrpTest, CommittedValuesKeepTheLineConsistent) {
    struct Case {
        MrpLine line;
        int col;
        QString text;
        bool inclusive;
        double price, amount, discRate, discVal, taxRate, taxVal, total;
    };
    // A price of 10.555 is kept as 10.56, but the amount is 2 x 10.555 = 21.11, not the 21.12 of
    // the rounded price. An amount of 10 over 3 units gives a price of 3.33 and itself stays 10. A
    // tax value of 9 on 200 less 20 gives 9 / 180 = 5 percent. With a discount of 10 and tax at 5
    // percent, the exclusive bill adds 90 x 5 / 100 = 4.50, while the inclusive one takes 90 x 5 /
    // 105 = 4.29 out of a total that stays 90.
    const Case cases[] = {
        {productLine(1, 10), mrp::mcQty, "2", false, 10, 20, 0, 0, 0, 0, 20},
        {productLine(2, 1), mrp::mcPrice, "10.555", false, 10.56, 21.11, 0, 0, 0, 0, 21.11},
        {productLine(3, 5), mrp::mcAmount, "10", false, 3.33, 10, 0, 0, 0, 0, 10},
        {productLine(1, 200), mrp::mcDiscVal, "25", false, 200, 200, 12.5, 25, 0, 0, 175},
        {productLine(1, 200, 10), mrp::mcTaxVal, "9", false, 200, 200, 10, 20, 5, 9, 189},
        {productLine(1, 100), mrp::mcDiscRate, "10", false, 100, 100, 10, 10, 5, 4.5, 94.5},
        {productLine(1, 100), mrp::mcDiscRate, "10", true, 100, 100, 10, 10, 5, 4.29, 90},
        {productLine(1, 112.5), mrp::mcTaxRate, "12.5", true, 112.5, 112.5, 0, 0, 12.5, 12.5,
         112.5},
    };
    for (const Case& c : cases) {
        MrpLine line = c.line;
        // The table builds the discount rate lines without tax, so the 5 percent they expect is
        // set here, before the commit that works out the tax value.
        if (c.col == mrp::mcDiscRate) line.taxRate = 5;
        ASSERT_TRUE(mrp::CommitValue(line, c.col, c.text, {QDate(2024, 6, 15), c.inclusive}))
            << c.text.toStdString();
        EXPECT_DOUBLE_EQ(line.price, c.price) << c.col;
        EXPECT_DOUBLE_EQ(line.amount, c.amount) << c.col;
        EXPECT_DOUBLE_EQ(line.discRate, c.discRate) << c.col;
        EXPECT_DOUBLE_EQ(line.discVal, c.discVal) << c.col;
        EXPECT_DOUBLE_EQ(line.taxRate, c.taxRate) << c.col;
        EXPECT_DOUBLE_EQ(line.taxVal, c.taxVal) << c.col;
        EXPECT_DOUBLE_EQ(line.total, c.total) << c.col;
    }
}

TEST_F(MrpTest, QtyPriceAmountOfZeroAndNegativeTaxAreRefused) {
    // An empty price text is refused just like the zero quantity and the negative amount and tax
    // rate.
    for (const auto& [col, text] : QList<QPair<int, QString>>{{mrp::mcQty, "0"},
                                                              {mrp::mcPrice, ""},
                                                              {mrp::mcAmount, "-5"},
                                                              {mrp::mcTaxRate, "-1"}}) {
        MrpLine line = productLine(1, 50);
        EXPECT_FALSE(mrp::CommitValue(line, col, text, exclusive())) << col;
        // A refused value must leave the line as it was: the typed -5 may not reach the amount of
        // 50.
        EXPECT_DOUBLE_EQ(line.amount, 50);
    }
}

TEST_F(MrpTest, QtyChangesPointsAndTaxRateDoesNot) {
    // The scheme gives a point for every 2 units, so a quantity of 3 earns 3 / 2 = 1.5, with the
    // fraction kept.
    pointsScheme("3", 1, 1, 2, 0);
    MrpLine line = productLine(1, 100);
    ASSERT_TRUE(mrp::CommitValue(line, mrp::mcQty, "3", exclusive()));
    EXPECT_DOUBLE_EQ(line.points, 1.5);
    line.qty = 4;  // as if typed elsewhere: only a commit recomputes points
    ASSERT_TRUE(mrp::CommitValue(line, mrp::mcTaxRate, "5", exclusive()));
    // A recount on the tax commit would give 4 / 2 = 2 points, so 1.5 shows that the old figure
    // was left alone.
    EXPECT_DOUBLE_EQ(line.points, 1.5);
}

TEST_F(MrpTest, PointsPerAmount) {
    // Here the quantity step is 0 and the amount step 100, so points follow the amount: 250 / 100
    // = 2.5.
    pointsScheme("3", 1, 1, 0, 100);
    MrpLine line = productLine(1, 100);
    ASSERT_TRUE(mrp::CommitValue(line, mrp::mcAmount, "250", exclusive()));
    EXPECT_DOUBLE_EQ(line.points, 2.5);
}

TEST(MrpRefusals, TypedKeysAreRefusedInOrder) {
    MrpLine none;
    MrpLine noQty = productLine(0, 0);
    MrpLine noAmount = productLine(1, 0);
    struct Case {
        MrpLine line;
        int col;
        bool inclusive;
        QString text;
    };
    // Each line fails the rule it is meant for while passing those before it; the empty line also
    // lacks a quantity and an amount, yet is told about the product first. The inclusive tax
    // refusal comes even on a complete line. An empty text means no refusal: a price may be typed
    // while the amount is still zero, and a code while there is no product.
    const Case cases[] = {
        {productLine(1, 5), mrp::mcTaxVal, true, "You have selected Tax system in Inclusive mode."},
        {none, mrp::mcQty, false, "Please select the product first."},
        {noQty, mrp::mcPrice, false, "Quantity can not be zero."},
        {noAmount, mrp::mcDiscRate, false, "Amount can not be zero."},
        {noAmount, mrp::mcPrice, false, ""},
        {none, mrp::mcCode, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mrp::MrpTypedOnCell(c.line, c.col, c.inclusive).prompt, c.text) << c.col;
    EXPECT_EQ(mrp::MrpTypedOnCell(none, mrp::mcTaxTypeId, false).action,
              sales::CellAction::Nothing);
}

TEST(MrpRefusals, RowCheckKeepsThePriceFloor) {
    MrpLine low = productLine(1, 3.5);
    // The total is set by hand because productLine leaves it unset, and only the price should be
    // at fault here.
    low.total = 3.5;
    EXPECT_EQ(mrp::CheckRowAmount(low).title, QString("Price is less than 4"));
    // The floor itself is allowed: 4 passes where 3.5 was refused.
    MrpLine floor = productLine(1, 4);
    floor.total = 4;
    EXPECT_TRUE(mrp::CheckRowAmount(floor).ok);
    MrpLine noTotal = productLine(1, 10);
    EXPECT_EQ(mrp::CheckRowAmount(noTotal).text,
              QString("Total Amount should not be less than or zero."));
    // A blank row has neither price nor total, but passes, so the spare row of a grid does not
    // block the bill.
    EXPECT_TRUE(mrp::CheckRowAmount(MrpLine{}).ok);
}

TEST_F(MrpTest, SchemeDiscountByLevel) {
    const qint32 own = product("Own", 7);
    const qint32 grouped = product("Grouped", 7);
    // Both products belong to group 7, but the product's own 10 percent wins over the group's 5:
    // 250 gives 25 off, and the 100 of the grouped product gives 5.
    scheme(own, 10);
    groupScheme(7, 5);
    MrpLine a, b;
    mrp::FillFromLot(a, {1, own, 1, 0, "Own", "PCS", 250, 0}, exclusive());
    mrp::FillFromLot(b, {2, grouped, 1, 0, "Grouped", "PCS", 100, 0}, exclusive());
    EXPECT_DOUBLE_EQ(a.discRate, 10);
    EXPECT_DOUBLE_EQ(a.discVal, 25);
    EXPECT_DOUBLE_EQ(b.discRate, 5);
    EXPECT_DOUBLE_EQ(b.discVal, 5);
}

TEST_F(MrpTest, FlatSchemeByCodeAndByPopup) {
    const qint32 prd = product("Flat");
    scheme(prd, 0, 20);
    // The popup call is given no price, so its 300 has to come from this rate; the lot brings its
    // own.
    rate(prd, "2024-04-01", 0, {{"SalRate", 300}});
    MrpLine byCode, byPopup;
    mrp::FillFromLot(byCode, {1, prd, 1, 1, "Flat", "PCS", 300, 5}, exclusive());
    mrp::FillFromPopup(byPopup, prd, "Flat", 1, mrp::kCashActId, exclusive());
    EXPECT_DOUBLE_EQ(byCode.discRate, 6.67);
    EXPECT_DOUBLE_EQ(byCode.discVal, 20);
    EXPECT_DOUBLE_EQ(byCode.price, 300);
    EXPECT_DOUBLE_EQ(byCode.mrp, 300);
    EXPECT_EQ(byCode.taxName, QString("VATE"));
    EXPECT_DOUBLE_EQ(byPopup.discRate, 6.67);
    // The two paths differ by a paisa-sized step. A flat 20 on 300 is 6.67 percent after rounding;
    // the code path keeps the 20, while the popup path works the value out again from the rounded
    // rate, 300 x 6.67 / 100 = 20.01.
    EXPECT_DOUBLE_EQ(byPopup.discVal, 20.01);
    EXPECT_DOUBLE_EQ(byPopup.price, 300);
    EXPECT_DOUBLE_EQ(byPopup.qty, 1);
}

TEST_F(MrpTest, QtyKeepsTheDiscountRate) {
    const qint32 prd = product("Kept");
    scheme(prd, 10);
    MrpLine line;
    mrp::FillFromLot(line, {1, prd, 1, 0, "Kept", "PCS", 100, 0}, exclusive());
    // The discount value follows the rate when the amount doubles: 10 percent of 200 is 20, not
    // the earlier 10.
    ASSERT_TRUE(mrp::CommitValue(line, mrp::mcQty, "2", exclusive()));
    EXPECT_DOUBLE_EQ(line.amount, 200);
    EXPECT_DOUBLE_EQ(line.discVal, 20);
}

TEST_F(MrpTest, InclusiveLotKeepsItsTotal) {
    const qint32 prd = product("Incl");
    MrpLine line;
    // The 112.50 already holds its tax, 112.5 x 12.5 / 112.5 = 12.50, so nothing is added to the
    // total.
    mrp::FillFromLot(line, {1, prd, 1, 2, "Incl", "PCS", 112.5, 12.5}, inclusive());
    EXPECT_DOUBLE_EQ(line.total, 112.5);
    EXPECT_DOUBLE_EQ(line.taxVal, 12.5);
    EXPECT_EQ(line.taxName, QString("CST"));
}

TEST_F(MrpTest, SearchPricesAtTheLatestGeneralRateUpToTheDate) {
    const qint32 prd = product("soap bar");
    rate(prd, "2025-01-05", 0, {{"SalRate", 50}});
    rate(prd, "2025-01-20", 0, {{"SalRate", 60}});
    const qint32 old = product("Old");
    rate(old, "2024-12-10", 0, {{"SalRate", 70}});
    MrpLine a, b;
    a.taxRate = 5;  // the search leaves the tax as the line held it
    // On 15 January the rate of the 5th applies and the later 60 is ignored. The second product
    // has no rate in January, so the search goes back to December's 70.
    mrp::FillFromSearch(a, prd, {QDate(2025, 1, 15), false});
    mrp::FillFromSearch(b, old, {QDate(2025, 1, 5), false});
    EXPECT_DOUBLE_EQ(a.price, 50);
    EXPECT_EQ(a.name, QString("SOAP BAR"));
    EXPECT_DOUBLE_EQ(a.taxRate, 5);
    // The kept 5 percent is not added here, or the total would be 52.50.
    EXPECT_DOUBLE_EQ(a.total, 50);
    EXPECT_DOUBLE_EQ(b.price, 70);
}

TEST_F(MrpTest, DistributeGlobally) {
    QList<MrpLine> lines = {productLine(1, 100, 0, 5), productLine(1, 50, 0, 5), MrpLine{}};
    // The 10 is a percentage applied to each line, not a sum to share out: 100 loses 10 and 50
    // loses 5. Tax then follows on what is left, 90 x 5 / 100 = 4.50 and 45 x 5 / 100 = 2.25. The
    // blank third line must stay blank.
    mrp::DistributeDiscount(lines, 10, exclusive());
    EXPECT_DOUBLE_EQ(lines[0].discVal, 10);
    EXPECT_DOUBLE_EQ(lines[1].discVal, 5);
    EXPECT_DOUBLE_EQ(lines[0].taxVal, 4.5);
    EXPECT_DOUBLE_EQ(lines[1].taxVal, 2.25);
    EXPECT_DOUBLE_EQ(lines[0].total, 94.5);
    EXPECT_DOUBLE_EQ(lines[1].total, 47.25);
    EXPECT_FALSE(lines[2].hasProduct());
}

TEST_F(MrpTest, LotsOfACodeOnlyOfTheBillKinds) {
    const qint32 prd = product("Soap");
    taxedLot("ONE", prd, 40, 1, 5);
    taxedLot("TWO", prd, 40, 1, 5);
    taxedLot("TWO", prd, 45, 1, 5, 142);
    taxedLot("OPEN", prd, 40, 1, 5, 85);
    // The code is matched without its outer spaces and in any case.
    const mrp::MrpCodeLots one = mrp::FindMrpLots(" one ", newId);
    EXPECT_EQ(one.count, 1);
    EXPECT_DOUBLE_EQ(one.lot.mrp, 40);
    EXPECT_EQ(one.lot.taxId, 1);
    // The lot added with 142 counts beside the default kind, whereas the one added with 85 leaves
    // its code with no lots at all.
    EXPECT_EQ(mrp::FindMrpLots("TWO", newId).count, 2);
    EXPECT_EQ(mrp::FindMrpLots("OPEN", newId).count, 0);
    EXPECT_EQ(mrp::ReadMrpLot(one.lot.cdId).prdId, prd);
    // An unknown id gives a lot whose cdId is 0, which is how a caller can tell that nothing was
    // found.
    EXPECT_EQ(mrp::ReadMrpLot(999).cdId, 0);
}

TEST(MrpCodes, LengthRuleOfTheCodeStyle) {
    EXPECT_EQ(mrp::CodeLengthRefusal(QString(13, '1'), "1"), QString("Enter 14 digit code."));
    EXPECT_EQ(mrp::CodeLengthRefusal(QString(14, '1'), "1"), QString());
    // The length must match exactly, so 8 digits are too many for style 4; style 0 sets no length.
    EXPECT_EQ(mrp::CodeLengthRefusal(QString(8, '1'), "4"), QString("Enter 7 digit code."));
    EXPECT_EQ(mrp::CodeLengthRefusal("12", "0"), QString());
}

TEST_F(MrpTest, PrefixSeriesAndLatestPrefix) {
    EXPECT_EQ(mrp::LatestPrefix(newId, oldId), QString());
    addBill(135, "AB", 4, QDate(2024, 5, 1));
    addBill(135, "x", 9, QDate(2024, 5, 2));
    EXPECT_EQ(mrp::LatestPrefix(newId, oldId), QString("x"));
    // The series ignores case and outer spaces and counts each prefix alone: AB goes from 4 to 5
    // despite the 9 under x, and the unused C starts at 1.
    EXPECT_EQ(mrp::NextMrpNumber(" ab ", newId, oldId), 5);
    EXPECT_EQ(mrp::NextMrpNumber("Ab", newId, oldId), 5);
    EXPECT_EQ(mrp::NextMrpNumber("C", newId, oldId), 1);
}

TEST_F(MrpTest, CustomersByCodeAndByName) {
    contact(9, "WI", "Walk", "", "In", 55);
    contact(12, "C7", "Asha", "K", "O'Neil", 60);
    const mrp::MrpCustomer byCode = mrp::CustomerByCode(" wi", newId);
    EXPECT_EQ(byCode.cntId, 9);
    // The code lookup gives the cash account although the contact holds 55; the name lookup below
    // gives the 55.
    EXPECT_EQ(byCode.actId, mrp::kCashActId);
    // The empty middle name leaves two spaces between the first and last names, and the typed text
    // has to match them.
    EXPECT_EQ(mrp::CustomerByName("walk  in(wi)", 0, newId).actId, 55);
    EXPECT_EQ(mrp::CustomerByName("Asha K O'Neil(C7)", 0, newId).cntId, 12);
    EXPECT_EQ(mrp::CustomerByName("Asha K O'Neil (C7)", 0, newId).cntId, 0);
    EXPECT_EQ(mrp::CustomerByName("AshaKO'Neil", 0, newId).cntId, 0);
    // The spaced form found nobody without an id; with id 12 the customer is found.
    EXPECT_EQ(mrp::CustomerByName("Asha K O'Neil (C7)", 12, newId).actId, 60);
    EXPECT_EQ(mrp::CustomerByCode("ZZ", newId).cntId, 0);
    contact(20, "SH", "Shared", "", "", 0);
    // A NewId of 0 makes the contact visible to a company whose id it does not carry.
    ASSERT_TRUE(db::exec(db::cnCnt, "UPDATE CNTMst SET NewId = 0 WHERE CNTId = 20"));
    EXPECT_EQ(mrp::CustomerByCode("sh", newId).cntId, 20);
    const QList<mrp::MrpListCustomer> list = mrp::ListCustomers(newId);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].text, QString("Asha K O'Neil (C7)"));
}

TEST_F(MrpTest, EarlierPointsOfEveryYearUpToTheDate) {
    pointsRow(12, oldId, "2024-05-01", 10, 2);
    pointsRow(12, oldId - 1, "2023-05-01", 5, 0);
    pointsRow(12, oldId, "2024-07-01", 100, 0);
    pointsRow(12, oldId, "2024-06-01", 7, 0, 44);
    pointsRow(13, oldId, "2024-05-01", 50, 0);
    // Earned less redeemed gives (10 - 2) + 5 + 7 = 20. The July row is too late, and the row of
    // customer 13 does not count.
    EXPECT_DOUBLE_EQ(mrp::EarlierPoints(12, newId, QDate(2024, 6, 15), 0), 20);
    // Naming 44 leaves out the row marked with it, so 20 - 7 = 13 and a bill's own points are not
    // counted as earlier ones.
    EXPECT_DOUBLE_EQ(mrp::EarlierPoints(12, newId, QDate(2024, 6, 15), 44), 13);
}

}  // namespace
}  // namespace mrp_testing
