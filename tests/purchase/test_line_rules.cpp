// The figures of a purchase line as values are confirmed in its cells: the
// amount chain, the landing rate and margin, the selling prices and the
// refusals with their messages.

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/line_figures.h"
#include "purchase/line_rules.h"
#include "purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using purchase_testing::PurchaseTest;
using testing_support::BoxRecorder;

// Tests enter values in the grid's cells through ChkGridCell, without a window, and read the cells
// back as text. Answers to message boxes are given to the recorder before the call that opens the
// box. Values put in with doc.line(1).set() go round the checks and start no calculation, which
// the tests use to prepare a state.
class LineRules : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        doc.line(1).set(kPrdId, "1");
        doc.AddEntryLine();
    }
    // Returns whether the value was accepted.
    bool enter(int col, const QString& typed, int row = 1) {
        return ChkGridCell(doc, options, row, col, typed);
    }
    QString cell(int col, int row = 1) const { return doc.line(row).cell(col); }
    // Quantity 10 at 100 with 10 % discount, 2 % cash discount and 5 % VAT.
    void enterStandardLine() {
        // The tax type comes first, because a tax rate on a line without one is refused. A failed
        // ASSERT leaves only this helper and the calling test runs on, so later mismatches in
        // cells may have their cause here.
        ASSERT_TRUE(TaxTypeChosen(doc, options, 1, "VAT"));
        for (auto [col, text] : {std::pair{kQty, "10"},
                                 {kRate, "100"},
                                 {kDiscRate, "10"},
                                 {kCashRate, "2"},
                                 {kTaxRate, "5"}})
            ASSERT_TRUE(enter(col, text));
    }

    BoxRecorder boxes;
    PurDocument doc;
};

// Each step works on what the one before it left: 1000 less 10 % is 900, less 2 % is 882, plus 5 %
// is 926.10. Divided by 10 units that lands at 92.61. The label count follows the quantity.
TEST_F(LineRules, TheChainGivesAmountsNetAndLandingRate) {
    enterStandardLine();
    EXPECT_EQ(cell(kAmount), "1000.00");
    EXPECT_EQ(cell(kDiscVal), "100.00");
    EXPECT_EQ(cell(kCashVal), "18.00");
    EXPECT_EQ(cell(kTaxVal), "44.10");
    EXPECT_EQ(cell(kNet), "926.10");
    EXPECT_EQ(cell(kLanding), "92.61");
    EXPECT_EQ(cell(kLabel), "10.00");
    EXPECT_EQ(doc.totals.gross, "926.10");
    EXPECT_EQ(doc.totals.qty, "10.00");
}

// The net stays at 926.10 and only the number of units changes: 15 with the free ones gives 61.74,
// and 12 after taking off the wasted ones gives 77.175, shown as 77.18.
TEST_F(LineRules, FreeUnitsLowerTheLandingRateAndWastageRaisesIt) {
    enterStandardLine();
    ASSERT_TRUE(enter(kFreeQty, "5"));
    EXPECT_EQ(cell(kLanding), "61.74");
    ASSERT_TRUE(enter(kWasteQty, "3"));
    CalAllLandRate(doc);  // the totals now know the wasted units
    EXPECT_EQ(cell(kLanding), "77.18");
}

TEST_F(LineRules, AnAddOtherValueIsSpreadOverEveryUnit) {
    enterStandardLine();
    ASSERT_TRUE(enter(kFreeQty, "5"));
    doc.line(2).set(kPrdId, "2");
    doc.AddEntryLine();
    for (auto [col, text] : {std::pair{kQty, "0"}, {kFreeQty, "0"}})
        ASSERT_TRUE(enter(col, text, 2));
    const QString before = cell(kLanding);
    FooterKeyTyped(doc, ffAOVal);
    FooterTextChanged(doc, options, ffAOVal, "150", 1);
    EXPECT_EQ(before, "61.74");
    EXPECT_EQ(cell(kLanding), "71.74");
}

// The line has a net of 50.00 on 2 units, but while the total quantity is empty the landing rate
// is 0.
TEST_F(LineRules, TheFirstLineBeforeAnyTotalsHasNoLandingRate) {
    PurDocument fresh;
    fresh.line(1).set(kPrdId, "1");
    fresh.line(1).set(kQty, "2");
    fresh.line(1).set(kNet, "50.00");
    EXPECT_EQ(CalLandRate(fresh, 1), 0);
    fresh.totals.qty = "2.00";
    fresh.line(1).set(kNet, "0");
    fresh.line(1).set(kRate, "25.00");
    EXPECT_EQ(CalLandRate(fresh, 1), 25.0);  // a net of 0: the purchase rate
}

// Zero is refused as a rate or an amount but accepted as a discount rate, which has no upper limit
// at 100 either. The cases share one document, so an accepted value stays in the line for the
// cases after it.
TEST_F(LineRules, RefusedAndAcceptedValues) {
    const struct {
        int col;
        const char* typed;
        bool accepted;
    } cases[] = {
        {kRate, "0", false},     {kAmount, "0", false},    {kRate, "-1", false},
        {kQty, "-1", false},     {kFreeQty, "-2", false},  {kWasteQty, "-2", false},
        {kDiscRate, "0", true},  {kDiscRate, "150", true}, {kDiscRate, "-1", false},
        {kDiscVal, "-1", false}, {kSalePct, "-1", false},  {kSaleVal, "-1", false},
        {kCashRate, "-1", true}, {kWsQty, "0", true},      {kWsQty, "2", true},
    };
    for (const auto& c : cases) {
        // Copied anew for each case, since a refusal must leave every cell of the line as it was,
        // not just the one typed in.
        const PurLine before = doc.line(1);
        EXPECT_EQ(enter(c.col, c.typed), c.accepted) << c.col << " " << c.typed;
        if (!c.accepted) EXPECT_EQ(doc.line(1).cells, before.cells) << c.col;
    }
    // These refusals are silent; none of them opens a box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Values typed in place of rates are worked backwards: 250 / 4 is 62.50, 25 of 250 is 10 %, and
// 22.5 of the remaining 225 is 10 %.
TEST_F(LineRules, ARateFromTheAmountAndADiscountRateFromItsValue) {
    ASSERT_TRUE(enter(kQty, "4"));
    ASSERT_TRUE(enter(kAmount, "250"));
    EXPECT_EQ(cell(kRate), "62.50");
    ASSERT_TRUE(enter(kDiscVal, "25"));
    EXPECT_EQ(cell(kDiscRate), "10.00");
    EXPECT_EQ(cell(kNet), "225.00");
    ASSERT_TRUE(TaxTypeChosen(doc, options, 1, "VAT"));
    ASSERT_TRUE(enter(kTaxVal, "22.5"));
    EXPECT_EQ(cell(kTaxRate), "10.00");
    EXPECT_EQ(cell(kNet), "247.50");
}

// DOMRP takes the percentage off the MRP: 200 less 20 % is 160. The margin is measured on the
// landing rate, (160 - 92.61) / 92.61 = 72.77 %.
TEST_F(LineRules, SellingPricesByDiscountOnMRPAndByMarkUp) {
    enterStandardLine();
    doc.line(1).set(kSaleMethod, "DOMRP");
    ASSERT_TRUE(enter(kMRP, "200"));
    ASSERT_TRUE(enter(kSalePct, "20"));
    EXPECT_EQ(cell(kSaleVal), "40.00");
    EXPECT_EQ(cell(kSaleRate), "160.00");
    CalTotal(doc, options, 1);  // the margin follows at the next totals run
    EXPECT_EQ(cell(kMargin), "72.77");
    // The percentage of 20 is kept and applied to the landing rate instead: 92.61 + 18.52 =
    // 111.13. A typed value of 20 then gives back its percentage, 20 / 92.61 = 21.60.
    RateMethodChosen(doc, 1, kSaleMethod, "MU");
    EXPECT_EQ(cell(kSaleVal), "18.52");
    EXPECT_EQ(cell(kSaleRate), "111.13");
    ASSERT_TRUE(enter(kSaleVal, "20"));
    EXPECT_EQ(cell(kSalePct), "21.60");
    EXPECT_EQ(cell(kSaleRate), "112.61");
}

// At 10 % off the sale rate is 180, above the wholesale rate of 170. At 20 % it falls to 160, and
// the wholesale rate is brought down with it so that it does not exceed the sale rate.
TEST_F(LineRules, ASaleRateBelowTheWholesaleRateLowersIt) {
    enterStandardLine();
    doc.line(1).set(kSaleMethod, "DOMRP");
    ASSERT_TRUE(enter(kMRP, "200"));
    ASSERT_TRUE(enter(kSalePct, "10"));
    ASSERT_TRUE(enter(kWsQty, "5"));
    ASSERT_TRUE(enter(kWsRate, "170"));
    ASSERT_TRUE(enter(kSalePct, "20"));
    EXPECT_EQ(cell(kWsRate), "160.00");
}

// The standard line has no MRP, which counts as 0 here, so even a selling rate of 10 is too high.
TEST_F(LineRules, ASaleRateAboveTheMRPIsRefused) {
    enterStandardLine();
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(enter(kSaleRate, "10"));
    EXPECT_EQ(boxes.last().prompt, "Selling rate is more than MRP... !");
    EXPECT_EQ(boxes.last().title, "Validation message");
}

// The landing rate is 92.61, so 90 brings up the question. No refuses the value, and Yes keeps it
// with a negative margin, -2.61 / 92.61 = -2.82 %. With the option set, 80 goes in and the number
// of boxes stays at two.
TEST_F(LineRules, ASaleRateUnderTheLandingRateIsAskedUnlessTheCompanySaysNot) {
    enterStandardLine();
    ASSERT_TRUE(enter(kMRP, "200"));
    boxes.answer(platform::vbNo).answer(platform::vbYes);
    EXPECT_FALSE(enter(kSaleRate, "90"));
    EXPECT_EQ(boxes.last().prompt,
              "Your selling rate is less than your landing rate.\nDo you Want to Contine");
    EXPECT_EQ(boxes.last().title, "Control message");
    EXPECT_TRUE(enter(kSaleRate, "90"));
    EXPECT_EQ(cell(kSaleRate), "90.00");
    EXPECT_EQ(cell(kMargin), "-2.82");
    options.intNoSalRateChk = 1;
    EXPECT_TRUE(enter(kSaleRate, "80"));
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_F(LineRules, WholesaleQuantityAndPriceChecks) {
    enterStandardLine();
    ASSERT_TRUE(enter(kMRP, "200"));
    ASSERT_TRUE(enter(kSaleRate, "150"));
    // One answer for each of the four refusals below, all of which open a box.
    boxes.answer(platform::vbOK)
        .answer(platform::vbOK)
        .answer(platform::vbOK)
        .answer(platform::vbOK);
    EXPECT_FALSE(enter(kWsQty, "1"));
    EXPECT_EQ(boxes.last().prompt, "The wholesale quantity should be 2 or more, or zero.");
    EXPECT_EQ(boxes.last().title, "Wholesale quantity is less than 2");
    EXPECT_FALSE(enter(kWsPct, "5"));
    EXPECT_EQ(boxes.last().prompt,
              "The wholesale quantity is not 2 or more, please enter WS quantity");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // A quantity of 2 or more opens the other wholesale cells. The mark-up of 5 % on 92.61 is
    // 4.63, which gives 97.24.
    ASSERT_TRUE(enter(kWsQty, "10"));
    doc.line(1).set(kWsMethod, "MU");
    ASSERT_TRUE(enter(kWsPct, "5"));
    EXPECT_EQ(cell(kWsVal), "4.63");
    EXPECT_EQ(cell(kWsRate), "97.24");
    EXPECT_FALSE(enter(kWsRate, "90"));
    EXPECT_EQ(boxes.last().prompt, "Your WS selling rate is less than your landing rate.");
    EXPECT_FALSE(enter(kWsRate, "155"));
    EXPECT_EQ(boxes.last().prompt,
              "Your WS selling rate is more than selling rate, please enter less than or equal "
              "to selling rate.");
    // 120 lies between the landing rate of 92.61 and the selling rate of 150, the range a
    // wholesale rate has to keep to. A percentage of 0 afterwards clears all four wholesale cells,
    // the quantity included.
    EXPECT_TRUE(enter(kWsRate, "120"));
    EXPECT_TRUE(enter(kWsPct, "0"));
    for (int col : {kWsQty, kWsPct, kWsVal, kWsRate}) EXPECT_EQ(cell(col), "0.00") << col;
}

// Without discounts or tax the landing rate equals the purchase rate of 50, so the 20 % mark-up
// gives 10 and a selling rate of 60. The wholesale percentage has no quantity beside it, so its
// rate becomes 0.00.
TEST_F(LineRules, ANewPurchaseRateMovesTheMarkedUpPricesAndClearsWholesaleWithoutQuantity) {
    ASSERT_TRUE(enter(kQty, "10"));
    doc.line(1).set(kSaleMethod, "MU");
    doc.line(1).set(kSalePct, "20.00");
    doc.line(1).set(kWsMethod, "MU");
    doc.line(1).set(kWsPct, "5.00");
    ASSERT_TRUE(enter(kRate, "50"));
    EXPECT_EQ(cell(kSaleVal), "10.00");
    EXPECT_EQ(cell(kSaleRate), "60.00");
    EXPECT_EQ(cell(kWsRate), "0.00");
    EXPECT_EQ(cell(kAmount), "500.00");
}

// CallMargin writes a plain 0 here, without decimals.
TEST_F(LineRules, MarginIsZeroWithoutMRP) {
    enterStandardLine();
    doc.line(1).set(kSaleRate, "150.00");
    CallMargin(doc, 1);
    EXPECT_EQ(cell(kMargin), "0");
}

// The type is matched without regard to case and stored in capitals. A name that is not in the
// list is refused, whereas an empty one is accepted and clears the code.
TEST_F(LineRules, TheTaxTypeListSetsTheCodeAndTheNet) {
    enterStandardLine();
    EXPECT_FALSE(TaxTypeChosen(doc, options, 1, "GST"));
    EXPECT_TRUE(TaxTypeChosen(doc, options, 1, "cst"));
    EXPECT_EQ(cell(kTaxType), "CST");
    EXPECT_EQ(cell(kTaxId), "2");
    EXPECT_EQ(cell(kTaxRate), "5.00");  // the type does not change the rate
    EXPECT_TRUE(TaxTypeChosen(doc, options, 1, ""));
    EXPECT_EQ(cell(kTaxId), "");
}

// Tax without a tax type is refused with the box that says where the type
// is chosen; no tax needs none.
TEST_F(LineRules, TaxNeedsTheLinesTaxTypeFirst) {
    ASSERT_TRUE(enter(kQty, "10"));
    ASSERT_TRUE(enter(kRate, "100"));
    for (int col : {kTaxRate, kTaxVal}) {
        // Both the rate and the value of the tax are tried, and in each pass the refused entry
        // must leave the line unchanged. The boxes are cleared at the end of a pass so that the
        // count of one holds for the next.
        const PurLine before = doc.line(1);
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(enter(col, "5")) << col;
        EXPECT_EQ(doc.line(1).cells, before.cells) << col;
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.last().prompt, "Please select the tax type in the Tax Type column.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        boxes.clear();
        EXPECT_TRUE(enter(col, "0")) << col;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Once the type is chosen, the same 5 % is accepted and gives 50.00 on the amount of 1000.
    ASSERT_TRUE(TaxTypeChosen(doc, options, 1, "VAT"));
    EXPECT_TRUE(enter(kTaxRate, "5"));
    EXPECT_EQ(cell(kTaxVal), "50.00");
}

// Dates are kept as month and year. A pack month later than the expiry moves the expiry forward to
// it, but an expiry typed before the pack month is refused: 31 July against August. An invalid
// date is refused too.
TEST_F(LineRules, PackAndExpiryDates) {
    EXPECT_TRUE(ChkGridDate(doc, 1, kExpDate, QDate(2025, 6, 15)));
    EXPECT_EQ(cell(kExpDate), "Jun-2025");
    EXPECT_TRUE(ChkGridDate(doc, 1, kPackDate, QDate(2025, 8, 1)));
    EXPECT_EQ(cell(kPackDate), "Aug-2025");
    EXPECT_EQ(cell(kExpDate), "Aug-2025");  // moved to the pack month
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(ChkGridDate(doc, 1, kExpDate, QDate(2025, 7, 31)));
    EXPECT_EQ(boxes.last().prompt, "Expiry Date should not be less than Pack Date");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(ChkGridDate(doc, 1, kPackDate, QDate()));
}

// The label count has a box of its own for a negative value, where a negative quantity is refused
// silently.
TEST_F(LineRules, ANegativeLabelCountIsRefusedWithItsMessage) {
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(enter(kLabel, "-1"));
    EXPECT_EQ(boxes.last().prompt, "Label Quantity should not be less than zero!");
    EXPECT_EQ(boxes.last().title, "Wrong Label quantity");
}

}  // namespace
