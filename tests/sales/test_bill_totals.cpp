// The totals of a counter bill: sums of the lines, the coupled bill-level
// boxes, the rounded net, the change and the difference with goods returned.

#include <gtest/gtest.h>

#include "counter_fixture.h"
#include "sales/bill_totals.h"

namespace {

using namespace sales;
using core::FooterBoxes;
using counter_testing::CounterTest;

// Each test hands CalTotal a set of lines and footer boxes and compares the texts that come back.
// A line made here carries only quantity, amount and MRP, the cells these sums use. The boxes hold
// rate and value pairs, and their editBox decides which side of a pair is recomputed from the
// other. The returned boxes can be passed into the next call, as the window would after another
// edit.
BillLine line(const QString& qty, const QString& amount, const QString& mrp = QString()) {
    BillLine l;
    l.set(colQty, qty);
    l.set(colAmount, amount);
    l.set(colMRP, mrp);
    return l;
}

class BillTotals : public CounterTest {
  protected:
    // The defaults describe a bill with nothing tendered and nothing returned, of a kind that
    // leaves balanceBox empty.
    BillTotalsText total(const QList<BillLine>& lines, const FooterBoxes& boxes, double amtRec = 0,
                         double returned = 0, qint16 docId = 140) {
        return CalTotal({lines, boxes, amtRec, returned, docId, newId});
    }
    // Sets the text and marks its box as the edited one; without the mark CalTotal couldn't tell
    // which half of the pair drives. Passing earlier boxes as b keeps their other texts.
    static FooterBoxes typed(int box, const QString& text, FooterBoxes b = {}) {
        b.text[box] = text;
        b.editBox = box;
        return b;
    }
};

TEST_F(BillTotals, RateDrivesValueAndTaxFollowsOnTheDiscountedGross) {
    const QList<BillLine> lines{line("1", "1000.00"), line("", "")};
    BillTotalsText t = total(lines, typed(core::fbDiscRate, "10"));
    EXPECT_EQ(t.gross, "1000.00");
    EXPECT_EQ(t.boxes.text[core::fbDiscVal], "100.00");
    // The earlier boxes go back in, so the discount of 100 still counts: 5% of 900 is 45, and 900
    // + 45 gives 945.
    t = total(lines, typed(core::fbSTaxRate, "5", t.boxes));
    EXPECT_EQ(t.boxes.text[core::fbSTaxVal], "45.00");
    EXPECT_EQ(t.net, "945.00");
}

TEST_F(BillTotals, ValueDrivesRateAndTheOthersOnTheRest) {
    // A value of 10 on 300 gives the rate 3.33. The other rate then works on what is left: 10% of
    // 290 is 29, and the net is 290 + 29 = 319.
    FooterBoxes b = typed(core::fbDiscVal, "10");
    b.text[core::fbAORate] = "10";
    const BillTotalsText t = total({line("1", "300.00")}, b);
    EXPECT_EQ(t.boxes.text[core::fbDiscRate], "3.33");
    EXPECT_EQ(t.boxes.text[core::fbAOVal], "29.00");
    EXPECT_EQ(t.net, "319.00");
}

TEST_F(BillTotals, AChangedLineRecomputesTheValueFromTheRate) {
    FooterBoxes b = typed(core::fbDiscRate, "10");
    b.text[core::fbDiscVal] = "50.00";  // typed before the rate
    b.editBox = core::kLineChanged;
    const BillTotalsText t = total({line("1", "200.00"), line("2", "300.00")}, b);
    EXPECT_EQ(t.boxes.text[core::fbDiscVal], "50.00");
    // On a gross of 500 the rate gives the same 50.00 that was typed, so only this gross of 800
    // proves that the rate drives the value.
    EXPECT_EQ(total({line("1", "800.00")}, b).boxes.text[core::fbDiscVal], "80.00");
}

TEST_F(BillTotals, ATypedValueDrivesNothingWhileTheGrossIsZero) {
    // A rate can't be worked out by dividing by a gross of 0, so its box stays empty.
    const BillTotalsText t = total({line("", "")}, typed(core::fbSTaxVal, "20"));
    EXPECT_EQ(t.boxes.text[core::fbSTaxRate], "");
    EXPECT_EQ(t.gross, "0.00");
}

TEST_F(BillTotals, AShownBillKeepsItsBoxesWhileTheGrossIsRecomputed) {
    FooterBoxes b = typed(core::fbDiscRate, "10");
    b.text[core::fbDiscVal] = "7.00";
    // 10% of 500 would be 50, but a shown document keeps its 7.00, and the net is 500 - 7.
    b.editBox = core::kDocumentShown;
    const BillTotalsText t = total({line("1", "500.00")}, b);
    EXPECT_EQ(t.boxes.text[core::fbDiscVal], "7.00");
    EXPECT_EQ(t.net, "493.00");
}

TEST_F(BillTotals, QuantityIsThePlainSumAndSavingIsAgainstMrp) {
    const BillTotalsText t = total({line("1.5", "100.00", "80"), line("2", "50.00", "30")}, {});
    EXPECT_EQ(t.qty, "3.5");
    EXPECT_EQ(t.custSave, "30.00");  // 120 - 100 + 60 - 50
}

struct RoundCase {
    const char* setting;  // unit digit then style digit
    const char* gross;
    const char* roundNet;
};

TEST_F(BillTotals, NetIsRoundedByTheCompanyRule) {
    // "51" raises to the next half, "52" goes to the nearest half with the midpoint 101.25 going
    // up, and "0" leaves the net alone.
    const RoundCase cases[] = {{"51", "101.20", "101.50"},
                               {"52", "101.20", "101.00"},
                               {"52", "101.25", "101.50"},
                               {"0", "101.20", "101.20"}};
    for (const RoundCase& c : cases) {
        // The rule is read from the company's option text, where the three zeros put the unit
        // digit fourth and the style digit fifth.
        openCompany(QStringLiteral("000") + c.setting, QString());
        const BillTotalsText t = total({line("1", c.gross)}, {});
        EXPECT_EQ(t.roundNet, c.roundNet) << c.setting << " " << c.gross;
    }
}

TEST_F(BillTotals, ChangeOrBalanceAndTheDifferenceWithReturns) {
    openCompany(QStringLiteral("00051"), QString());
    const QList<BillLine> lines{line("1", "101.20")};
    // The net of 101.20 rounds to 101.50, and the later figures start from that: 200 - 101.50 =
    // 98.50 change, 101.50 - 100 = 1.50 still due, and 101.50 - 120 = -18.50 owed to the customer.
    BillTotalsText t = total(lines, {}, 200);
    EXPECT_EQ(t.amtRet, "98.50");
    EXPECT_EQ(t.balance, "0.00");
    t = total(lines, {}, 100);
    EXPECT_EQ(t.amtRet, "0.00");
    EXPECT_EQ(t.balance, "1.50");
    t = total(lines, {}, 0, 120);
    EXPECT_EQ(t.diff, "-18.50");
    EXPECT_EQ(t.diffName, "Receivable to Customer");
    EXPECT_EQ(total(lines, {}).diffName, "Payble by Customer");
}

TEST_F(BillTotals, CreditModesShowTheRoundedNetAsBalance) {
    EXPECT_EQ(total({line("1", "10.00")}, {}, 0, 0, 141).balanceBox, "10.00");
    EXPECT_EQ(total({line("1", "10.00")}, {}, 0, 0, 140).balanceBox, "");
}

}  // namespace
