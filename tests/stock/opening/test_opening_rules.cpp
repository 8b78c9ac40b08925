/*
 * Drives the rules that keep an opening stock line consistent while it is edited. Each test builds
 * a document in memory, hands one typed figure, month or method to a rule, and reads back the
 * cells and totals that the rule rewrote. Cells hold text, so the expectations compare formatted
 * text such as 25.00 and a difference in decimals fails. A refusal shows as a false result and,
 * where the rule speaks, as a box held by the recorder, whose answers are queued before the call.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "stock/opening/opening_document.h"
#include "stock/opening/opening_rules.h"
#include "support/box_recorder.h"

namespace {

using namespace stock::opening;
using testing_support::BoxRecorder;

// A document with one line (row 1) of a product, then the entry row.
OpStkDocument OneLine(std::initializer_list<std::pair<int, const char*>> cells) {
    // The cells are set straight into the line and not through ValOpStkFigure, so nothing is
    // derived from them. Each test thus decides which figures a rule finds filled, empty or zero.
    OpStkDocument doc;
    doc.line(1).set(kPrdId, QStringLiteral("7"));
    for (const auto& [col, text] : cells) doc.line(1).set(col, QString::fromLatin1(text));
    doc.AddEntryRow();
    return doc;
}

// The limit counts significant digits, not decimals. 0.1 + 0.2 would show a stray tail at 17
// digits but gives 0.3 at 15. In 1e13 + 0.25 fourteen digits stand before the point, which leaves
// one decimal, and the exact tie .25 goes up to .3 where rounding half to even would give .2.
TEST(OpeningFigures, PlainNumbersHaveFifteenDigitsAtMostAndNoTrailingZeros) {
    const std::vector<std::pair<double, QString>> cases = {
        {12.0, "12"},
        {-3.0, "-3"},
        {12.35, "12.35"},
        {0.1 + 0.2, "0.3"},
        {-0.5, "-0.5"},
        {1e13 + 0.25, "10000000000000.3"},
        {2.0 / 3, "0.666666666666667"},
        {1.005, "1.005"},
        {0.00001, "1e-05"},
        {123456.78, "123456.78"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlainNum(value), text) << value;
}

TEST(OpeningFigures, TaxFollowsQuantityAndRateAndTheAmountFollowsTheRule) {
    BoxRecorder boxes;
    OpStkDocument doc = OneLine({{kQty, "10"}, {kRate, "50"}});
    // 10 at 50 is 500, 5 % of it is 25, and a typed tax rate adds the tax to the amount.
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kTaxRate, "5"));
    EXPECT_EQ(doc.line(1).cell(kTaxAmt), "25.00");
    EXPECT_EQ(doc.line(1).cell(kAmount), "525.00");
    // The tax rate stays at 5 %, so the tax follows the new base: 12 at 50 is 600 and the tax 30.
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kQty, "12"));
    EXPECT_EQ(doc.line(1).cell(kTaxAmt), "30.00");
    EXPECT_EQ(doc.line(1).cell(kAmount), "600.00");  // without the tax, as a quantity leaves it
    // The same call refreshes the totals; totAmt adds up the amount cells, so here it is also
    // without the tax.
    EXPECT_EQ(doc.totQty, "12.00");
    EXPECT_EQ(doc.totAmt, "600.00");
    // The backward way: 60 on the base of 600 gives the rate of 10 %, and the tax goes into the
    // amount again.
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kTaxAmt, "60"));
    EXPECT_EQ(doc.line(1).cell(kTaxRate), "10.00");
    EXPECT_EQ(doc.line(1).cell(kAmount), "660.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(OpeningFigures, ZeroQuantityTaxRateOrTaxAmountIsRefusedWithoutAMessage) {
    BoxRecorder boxes;
    OpStkDocument doc = OneLine({{kQty, "2"}, {kRate, "5"}, {kTaxRate, "4"}, {kTaxAmt, "0.40"}});
    // A copy taken before the refusals. Comparing all cells with it shows that a refused entry,
    // zero or empty, is neither written nor reformatted.
    const OpStkLine before = doc.line(1);
    for (int col : {kQty, kTaxRate, kTaxAmt}) {
        EXPECT_FALSE(ValOpStkFigure(doc, 1, col, "0")) << col;
        EXPECT_FALSE(ValOpStkFigure(doc, 1, col, "")) << col;
    }
    EXPECT_EQ(doc.line(1).cells, before.cells);
    EXPECT_TRUE(ValOpStkFigure(doc, 1, kRate, "0"));  // a rate of 0 is allowed
    EXPECT_EQ(doc.line(1).cell(kRate), "0.00");
}

TEST(OpeningFigures, MethodsGiveTheSaleAndWholesaleRates) {
    BoxRecorder boxes;
    OpStkDocument doc =
        OneLine({{kRate, "50"}, {kMRP, "80"}, {kSaleMethod, "MU"}, {kWSMethod, "DOMRP"}});
    // MU marks up the rate: 10 % of 50 is 5, added to 50. DOMRP takes its percentage off the MRP:
    // 10 % of 80 is 8, which leaves 72.
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kSalePct, "10"));
    EXPECT_EQ(doc.line(1).cell(kSaleValue), "5.00");
    EXPECT_EQ(doc.line(1).cell(kSaleRate), "55.00");
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kWSPct, "10"));
    EXPECT_EQ(doc.line(1).cell(kWSValue), "8.00");
    EXPECT_EQ(doc.line(1).cell(kWSRate), "72.00");
    // Backward: a wholesale value sets its own percentage only.
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kWSValue, "16"));
    // 16 of the MRP 80 is 20 %, and 80 less 16 is 64.
    EXPECT_EQ(doc.line(1).cell(kWSPct), "20.00");
    EXPECT_EQ(doc.line(1).cell(kWSRate), "64.00");
    EXPECT_EQ(doc.line(1).cell(kSalePct), "10.00");
}

// With no method on either side the typed rate of 50 has no part in the result; both selling rates
// take the MRP of 80.
TEST(OpeningFigures, ARateWithoutMethodsGivesBothRatesTheMrp) {
    OpStkDocument doc = OneLine({{kQty, "1"}, {kMRP, "80"}});
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kRate, "50"));
    EXPECT_EQ(doc.line(1).cell(kSaleRate), "80.00");
    EXPECT_EQ(doc.line(1).cell(kWSRate), "80.00");
}

TEST(OpeningFigures, AValueOnAZeroBaseLeavesOrZeroesThePercentage) {
    // Under MU the base is the rate. A value of 3 on a base of 0 has no percentage, so the old 7
    // stays as it was typed, while the sale rate still becomes 0 + 3.
    OpStkDocument mu = OneLine({{kRate, "0"}, {kSaleMethod, "MU"}, {kSalePct, "7"}});
    ASSERT_TRUE(ValOpStkFigure(mu, 1, kSaleValue, "3"));
    EXPECT_EQ(mu.line(1).cell(kSalePct), "7");
    EXPECT_EQ(mu.line(1).cell(kSaleRate), "3.00");
    // Under DOMRP the base is the MRP, and here a zero base sets the percentage to 0.00.
    OpStkDocument off = OneLine({{kMRP, "0"}, {kSaleMethod, "DOMRP"}, {kSalePct, "7"}});
    ASSERT_TRUE(ValOpStkFigure(off, 1, kSaleValue, "3"));
    EXPECT_EQ(off.line(1).cell(kSalePct), "0.00");
}

TEST(OpeningFigures, SaleAndWholesaleRatesAreCheckedInOrder) {
    struct Case {
        int col;
        const char* typed;
        const char* text;
        const char* title;
    };
    // All cases start from rate 50, MRP 80 and sale rate 70. A wholesale rate of 90 breaks both
    // the MRP and the sale rate limit, and the MRP message comes, which fixes the order. 75 lies
    // between 50 and 80 and so reaches the last check, against 70.
    const Case cases[] = {
        {kSaleRate, "40", "Sale Rate should not be less than Rate", "Validation Message"},
        {kSaleRate, "90", "Sale Rate should not be more than MRP", "Validation Message"},
        {kWSRate, "40", "WS Rate should not be less than Rate", "Validation Message"},
        {kWSRate, "90", "WS Rate should not be more than MRP", "Validation Message"},
        {kWSRate, "75",
         "Your WS selling rate is more than selling rate, please enter less than or equal to "
         "selling rate.",
         "Control message"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that exactly one box can be expected.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        OpStkDocument doc = OneLine({{kRate, "50"}, {kMRP, "80"}, {kSaleRate, "70"}});
        EXPECT_FALSE(ValOpStkFigure(doc, 1, c.col, c.typed)) << c.text;
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.text);
        EXPECT_EQ(boxes.last().title, c.title);
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // A missing MRP counts as 0 and not as no limit, so even a sale rate of 1 is too high.
    OpStkDocument noMrp = OneLine({{kSaleRate, "0"}});
    EXPECT_FALSE(ValOpStkFigure(noMrp, 1, kSaleRate, "1"));
    EXPECT_EQ(boxes.last().prompt, "Sale Rate should not be more than MRP");
}

// The wholesale rate may not stay above the sale rate: 70 is cut to the new 60.
TEST(OpeningFigures, LoweringTheSaleRatePullsTheWholesaleRateDown) {
    OpStkDocument doc = OneLine({{kRate, "50"}, {kMRP, "80"}, {kSaleRate, "75"}, {kWSRate, "70"}});
    ASSERT_TRUE(ValOpStkFigure(doc, 1, kSaleRate, "60"));
    EXPECT_EQ(doc.line(1).cell(kWSRate), "60.00");
}

TEST(OpeningMonths, AnExpiryBeforeThePackMonthIsRefusedInEitherOrder) {
    BoxRecorder boxes;
    // One answer for each of the three refusals below; the accepted months show no box.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    OpStkDocument doc = OneLine({{kExpDate, "Mar-2025"}});
    // The stored text Mar-2025 counts as the first of March, so 15 March is already later than it
    // and only the 1st passes.
    EXPECT_FALSE(ChkOpStkMonth(doc, 1, kPackDate, QDate(2025, 4, 1)));
    EXPECT_FALSE(ChkOpStkMonth(doc, 1, kPackDate, QDate(2025, 3, 15)));  // later in that month
    EXPECT_TRUE(ChkOpStkMonth(doc, 1, kPackDate, QDate(2025, 3, 1)));
    EXPECT_EQ(doc.line(1).cell(kPackDate), "Mar-2025");
    OpStkDocument other = OneLine({{kPackDate, "May-2024"}});
    EXPECT_FALSE(ChkOpStkMonth(other, 1, kExpDate, QDate(2024, 4, 30)));
    EXPECT_TRUE(ChkOpStkMonth(other, 1, kExpDate, QDate(2024, 5, 1)));
    EXPECT_EQ(other.line(1).cell(kExpDate), "May-2024");
    ASSERT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(boxes.last().prompt, "Expiry Date should not be less than Pack Date");
    EXPECT_EQ(boxes.last().title, "Validation Message");
}

TEST(OpeningMethods, AChosenMethodDerivesItsSideAndATaxTypeLeavesTheFigures) {
    OpStkDocument doc = OneLine(
        {{kRate, "50"}, {kMRP, "80"}, {kSalePct, "10"}, {kTaxRate, "5"}, {kTaxAmt, "2.50"}});
    RateMethodChosen(doc, 1, kSaleMethod, "MU");
    EXPECT_EQ(doc.line(1).cell(kSaleRate), "55.00");
    RateMethodChosen(doc, 1, kSaleMethod, "DOMRP");
    EXPECT_EQ(doc.line(1).cell(kSaleRate), "72.00");
    // Only the type and its id are written; the tax rate and amount keep even their text, 5 and
    // not 5.00.
    TaxTypeChosen(doc, 1, "CST", 2);
    EXPECT_EQ(doc.line(1).cell(kTaxType), "CST");
    EXPECT_EQ(doc.line(1).cell(kTaxId), "2");
    EXPECT_EQ(doc.line(1).cell(kTaxRate), "5");
    EXPECT_EQ(doc.line(1).cell(kTaxAmt), "2.50");
}

TEST(OpeningDocument, RemovingALineKeepsSerialsAndKeysOnlyStoredLines) {
    OpStkDocument doc;
    QList<OpStkLine> lines(3);
    for (int i = 0; i < 3; ++i) {
        lines[i].set(kPrdId, QString::number(i + 1));
        lines[i].set(kQty, QString::number(i + 1));
        lines[i].set(kAmount, QStringLiteral("10"));
    }
    lines[0].set(kKey, QStringLiteral("41"));
    doc.SetLines(lines);
    doc.line(doc.EntryRow()).set(kQty, QStringLiteral("1"));  // typed on the entry row
    DelOpStkRow(doc, 1);
    // Rows() is one more than the last row number: two lines and the entry row are rows 1 to 3.
    ASSERT_EQ(doc.Rows(), 4);
    EXPECT_EQ(doc.line(1).cell(kSr), "1");
    EXPECT_EQ(doc.line(2).cell(kSr), "2");
    EXPECT_EQ(doc.line(3).cell(kSr), "3");
    EXPECT_EQ(doc.line(1).cell(kPrdId), "2");
    EXPECT_EQ(doc.totQty, "5.00");  // the entry row is never counted
    EXPECT_EQ(doc.totAmt, "20.00");
    EXPECT_EQ(doc.DeletedKeys(), QStringList{"41"});
    DelOpStkRow(doc, 1);  // a line never stored
    EXPECT_EQ(doc.DeletedKeys(), QStringList{"41"});
    DelOpStkRow(doc, doc.EntryRow());  // the entry row stays
    EXPECT_EQ(doc.Rows(), 3);
}

TEST(OpeningDocument, DuplicateCodesAreFoundOnEveryOtherLine) {
    OpStkDocument doc;
    QList<OpStkLine> lines(4);
    const char* codes[] = {"A1", "B2", "A1", "A1"};
    for (int i = 0; i < 4; ++i) lines[i].set(kCode, QString::fromLatin1(codes[i]));
    lines[1].set(kName, QStringLiteral("Soap"));
    doc.SetLines(lines);
    EXPECT_EQ(ChkRowCode(doc, 3), (QList<int>{1, 4}));
    EXPECT_TRUE(ChkRowCode(doc, 2).isEmpty());
    EXPECT_TRUE(ChkRowCode(doc, doc.EntryRow()).isEmpty());  // an empty code
    // The code is read from the first row given, the product name from the second.
    EXPECT_EQ(DuplicateCodeMessage(doc, 1, 2),
              "The code A1 is already existing for product Soap. Duplicate code is not allowed "
              "in one entry.");
}

}  // namespace
