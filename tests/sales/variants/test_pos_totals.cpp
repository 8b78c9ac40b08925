// The totals panel of the point-of-sale screens: charges by rate and by
// value, net, tender and the goods returned with the bill.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "pos_fixture.h"

namespace {

using namespace pos_testing;

// Types into the charge and tender boxes of the point-of-sale screens and reads the totals panel
// after each entry; nothing is saved. A rate gives its value, a typed value gives its rate, and
// both feed the net. Tests put the lines in first, because the charges are figured on their gross.
class PosTotals : public PosScreens {
  protected:
    // A bill of 1000.00 with 10, 4, 2 and 1 per cent charges.
    FrmVXPOS& billWithRates() {
        FrmVXPOS& w = pos(1);
        putLines(w, {"600.00", "400.00"});
        typeIn(w.TxtDiscRate, "10");
        typeIn(w.TxtSTaxRate, "4");
        typeIn(w.TxtAORate, "2");
        typeIn(w.TxtLORate, "1");
        return w;
    }
};

// The discount is 10 per cent of 1000, leaving 900 as the base of the rest: 36, 18 and 9. The last
// one is taken off: 900 + 36 + 18 - 9 = 945.
TEST_F(PosTotals, RatesGiveTheChargesOnTheGrossLessTheDiscount) {
    FrmVXPOS& w = billWithRates();
    EXPECT_EQ(w.LblGross->text(), "1000.00");
    EXPECT_EQ(w.lblQty->text(), "2");
    EXPECT_EQ(w.TxtDiscVal->text(), "100.00");
    EXPECT_EQ(w.TxtSTaxVal->text(), "36.00");
    EXPECT_EQ(w.TxtAOVal->text(), "18.00");
    EXPECT_EQ(w.TxtLOVal->text(), "9.00");
    EXPECT_EQ(w.LblNet->text(), "945.00");
    EXPECT_EQ(w.intChrgMode(), 6);
}

TEST_F(PosTotals, ATypedDiscountValueRulesUntilALineChanges) {
    FrmVXPOS& w = billWithRates();
    typeIn(w.TxtDiscVal, "50");
    // 50 of 1000 is 5 per cent, and this rate is what the changed lines use below.
    EXPECT_EQ(w.TxtDiscRate->text(), "5.00");
    EXPECT_EQ(w.TxtSTaxVal->text(), "38.00");
    EXPECT_EQ(w.TxtAOVal->text(), "19.00");
    EXPECT_EQ(w.TxtLOVal->text(), "9.50");
    EXPECT_EQ(w.LblNet->text(), "997.50");
    putLines(w, {"600.00", "600.00"});
    EXPECT_EQ(w.intChrgMode(), -1);
    EXPECT_EQ(w.TxtDiscVal->text(), "60.00");  // 5 per cent of 1200.00
}

TEST_F(PosTotals, ATypedSalesTaxValueGivesItsRate) {
    FrmVXPOS& w = pos(1);
    putLines(w, {"1000.00"});
    typeIn(w.TxtDiscRate, "10");
    typeIn(w.TxtSTaxVal, "30");
    EXPECT_EQ(w.TxtSTaxRate->text(), "3.33");
    // 30 on 900 shows as 3.33 per cent, but the net keeps the typed 30; figured back from the
    // rounded rate it would be 29.97.
    EXPECT_EQ(w.LblNet->text(), "930.00");
}

TEST_F(PosTotals, TheTenderIsFiguredOnTheRoundedNet) {
    FrmVXPOS& w = pos(1);
    putLines(w, {"945.00"});
    EXPECT_EQ(w.lblBalance->text(), "945.00");
    typeIn(w.txtAmtRec, "1000");
    EXPECT_EQ(w.lblAmtRet->text(), "55.00");
    EXPECT_EQ(w.lblBalance->text(), "0.00");
    typeIn(w.txtAmtRec, "900");
    EXPECT_EQ(w.lblAmtRet->text(), "0.00");
    EXPECT_EQ(w.lblBalance->text(), "45.00");
}

TEST_F(PosTotals, ReturnedGoodsGiveTheDifference) {
    FrmVXPOS& w = pos(1);
    const struct {
        const char* returned;
        const char* diff;
        const char* caption;
    } cases[] = {{"200.00", "-50.00", "Receivable to Customer"},
                 {"150.00", "0.00", "Receivable to Customer"},
                 {"100.00", "50.00", "Payble by Customer"}};
    for (const auto& c : cases) {
        // Set before the lines, whose totals then take it in: 150 - 200 = -50. A difference of
        // zero keeps the customer's caption.
        w.labReturn->setText(c.returned);
        putLines(w, {"150.00"});
        EXPECT_EQ(w.labDiff->text(), c.diff) << c.returned;
        EXPECT_EQ(w.labDiffName->text(), c.caption) << c.returned;
    }
}

// The value box refuses digits while the gross is zero; the rate box still takes them and drops
// the letter.
TEST_F(PosTotals, WithoutAGrossTheValueBoxesTakeNoKey) {
    for (PosScreen* w : {static_cast<PosScreen*>(&pos(1)), static_cast<PosScreen*>(&cw(1))}) {
        typeIn(w->TxtDiscVal, "5");
        EXPECT_FALSE(w->TxtDiscVal->text().contains('5'));
        EXPECT_EQ(w->intChrgMode(), 1);
        typeIn(w->TxtDiscRate, "1a2");
        EXPECT_EQ(w->TxtDiscRate->text(), "12");
    }
}

TEST_F(PosTotals, TheCommonWindowReadsItsOwnColumns) {
    FrmSalCW& w = cw(1);
    putLines(w, {"100.00", "50.00"});
    EXPECT_EQ(w.LblGross->text(), "150.00");
    EXPECT_EQ(w.lblQty->text(), "2");
    typeIn(w.TxtDiscRate, "10");
    // 150 less 10 per cent is 135.
    EXPECT_EQ(w.LblNet->text(), "135.00");
    EXPECT_EQ(w.lblRoundNet->text(), "135.00");
}

}  // namespace
