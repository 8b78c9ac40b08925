// The totals of a purchase document and its footer fields: the percentage
// and value of each follow the one being typed, the net is rounded by the
// company's setting.

#include <gtest/gtest.h>

#include "purchase/doc_totals.h"
#include "purchase_fixture.h"

namespace {

using namespace purchase;
using purchase_testing::DocumentWithLines;
using purchase_testing::PurchaseTest;

// Each test starts from two lines that total a gross of 1000.00, so one percent of the gross is
// 10.00. Tests either type a whole value through type() or call the key, change and leave handlers
// one at a time to look at the state between them.
class DocTotals : public PurchaseTest {
  protected:
    // Rounding to 1.00 upward (options 4 and 5).
    void SetUp() override {
        // Options count from 1 and the string from 0, so options 4 and 5 sit at indexes 3 and 4.
        // The string must be complete before the company is opened with it.
        QString newRes1(50, QLatin1Char('0'));
        newRes1[3] = QLatin1Char('6');
        newRes1[4] = QLatin1Char('1');
        openCompany(newRes1);
        doc = DocumentWithLines({{{kQty, "10.00"}, {kAmount, "1000.00"}, {kNet, "926.10"}},
                                 {{kQty, "2.00"}, {kAmount, "80.00"}, {kNet, "73.90"}}});
        CalTotal(doc, options, 1);
    }
    // Typing a whole value into a footer field, then leaving it.
    void type(int field, const QString& text) {
        purchase_testing::TypeFooterField(doc, options, field, text);
    }
    QString field(int f) const { return doc.footer.text[f]; }

    PurDocument doc;
};

// The amount adds the kAmount cells, 1000 + 80, while the gross adds the kNet cells, 926.10 +
// 73.90. The net is already whole, so nothing is rounded.
TEST_F(DocTotals, LinesAddUpWithTwoDecimals) {
    EXPECT_EQ(doc.totals.qty, "12.00");
    EXPECT_EQ(doc.totals.amount, "1080.00");
    EXPECT_EQ(doc.totals.gross, "1000.00");
    EXPECT_EQ(doc.totals.net, "1000.00");
    EXPECT_EQ(doc.footer.rounding, "0.00");
}

// The discount of 20.00 leaves 980.00, and the other three fields work on that: 4 % is 39.20, 49
// is 5 % and 1 % is 9.80. The net is 980 + 39.20 + 49 - 9.80 = 1058.40, raised by 0.60 to 1059.00.
TEST_F(DocTotals, FooterFieldsFollowEachOtherAndTheNetIsRounded) {
    type(ffDiscRate, "2");
    type(ffTaxRate, "4");
    type(ffAOVal, "49");
    type(ffLORate, "1");
    EXPECT_EQ(field(ffDiscVal), "20.00");
    EXPECT_EQ(field(ffTaxVal), "39.20");
    EXPECT_EQ(field(ffAORate), "5.00");
    EXPECT_EQ(field(ffAOVal), "49.00");
    EXPECT_EQ(field(ffLOVal), "9.80");
    EXPECT_EQ(doc.totals.dblNetBefore, 1058.40);
    EXPECT_EQ(doc.totals.net, "1059.00");
    EXPECT_EQ(doc.footer.rounding, "0.60");
}

// 33.33 of 1000 is 3.333 %, kept as 3.33. The typed value stands while its field is the one being
// edited; after that the kept percentage gives 33.30.
TEST_F(DocTotals, ATypedValueBecomesItsPercentageWhichThenDrivesTheValue) {
    type(ffDiscVal, "33.33");
    EXPECT_EQ(field(ffDiscRate), "3.33");
    EXPECT_EQ(field(ffDiscVal), "33.33");
    doc.footer.intHeadEdit = kGridEdit;  // back in the grid, a line changes
    CalTotal(doc, options, 1);
    EXPECT_EQ(field(ffDiscVal), "33.30");
}

// With a gross of 0 there is nothing to take a percentage of, so the rate stays empty.
TEST_F(DocTotals, WithoutGrossATypedValueChangesNothingButIsWrittenWithTwoDecimals) {
    PurDocument empty;
    FooterKeyTyped(empty, ffDiscVal);
    FooterTextChanged(empty, options, ffDiscVal, "5", 1);
    EXPECT_EQ(empty.footer.text[ffDiscRate], "");
    FooterFieldLeft(empty, options, ffDiscVal, 1);
    EXPECT_EQ(empty.footer.text[ffDiscVal], "5.00");
    EXPECT_EQ(empty.footer.text[ffDiscRate], "");
}

// Typing the tax rate leaves the landing rate alone, yet the recalculation started by the
// add-other rate takes in both values.
TEST_F(DocTotals, TheAddOtherRateMovesLandingRatesTheTaxRateDoesNot) {
    const QString landing = doc.line(1).cell(kLanding);
    FooterKeyTyped(doc, ffTaxRate);
    FooterTextChanged(doc, options, ffTaxRate, "10", 1);
    EXPECT_EQ(field(ffTaxVal), "100.00");
    EXPECT_EQ(doc.line(1).cell(kLanding), landing);
    FooterKeyTyped(doc, ffAORate);
    FooterTextChanged(doc, options, ffAORate, "12", 1);
    EXPECT_EQ(field(ffAOVal), "120.00");
    // 926.10 / 10 + (100 + 120) / 12 units
    EXPECT_EQ(doc.line(1).cell(kLanding), "110.94");
}

// FooterKeyTyped marks the discount rate as the field being typed, so a change of text in the tax
// rate is taken for the program's own writing and starts no calculation.
TEST_F(DocTotals, OnlyTheFieldBeingTypedCounts) {
    FooterKeyTyped(doc, ffDiscRate);
    FooterTextChanged(doc, options, ffTaxRate, "4", 1);  // written, not typed
    EXPECT_EQ(field(ffTaxVal), "0.00");
}

// Backspace and Return must pass along with the digits, while the minus sign, the comma and the
// space are refused.
TEST_F(DocTotals, FooterFieldsTakeOnlyAmountKeys) {
    for (QChar key : QStringLiteral("0123456789./\b\r"))
        EXPECT_TRUE(FooterTakesKey(key)) << int(key.unicode());
    for (QChar key : QStringLiteral("a-+ ,"))
        EXPECT_FALSE(FooterTakesKey(key)) << int(key.unicode());
}

}  // namespace
