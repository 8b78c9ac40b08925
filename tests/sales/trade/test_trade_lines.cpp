// The lines and totals of the trade documents, without a window: each
// typed figure keeps its line consistent, and the totals follow.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/db.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_lines.h"
#include "sales/trade/trade_totals.h"
#include "trade_fixture.h"

using namespace sales::trade;
namespace db = platform::db;

namespace {

// A product put on a row, at a rate.
void putProduct(TradeDocument& doc, int row, double rate, int rateDecimals = 0) {
    ProductFacts facts;
    facts.prdId = 1;
    facts.code = "P1";
    facts.name = "Pen";
    // Given for each kind of document, yet a return's fUnit cell still reads empty, as its line
    // case expects.
    facts.unitId = 1;
    facts.rate = rate;
    FillProduct(doc, row, facts, FillBy::Code, rateDecimals);
    // Must come after the fill, since a row is added only once the last one holds a product. The
    // added row is the entry row, so five products make six rows, and the next call has a row to
    // fill.
    doc.appendRowIfLastHasProduct();
}

// Sends the text through CommitTyped at the column the document's own profile gives for the
// figure, so one Fig serves each kind of document. False means the figure was refused.
bool type(TradeDocument& doc, int row, Fig fig, const QString& typed, int rateDecimals = 0) {
    return CommitTyped(doc, row, doc.profile().col[fig], typed, rateDecimals);
}

struct LineCase {
    const char* name;
    TradeKind kind;
    double rate;
    // Typed from first to last, and the order counts: quantity 4 must stand before amount 50 for
    // the rate to come out as 50 / 4 = 12.50. An empty list checks what the product fill alone
    // leaves.
    std::vector<std::pair<Fig, QString>> typed;
    // Compared as exact text, decimals included: a typed invoice quantity stays "3" while its
    // amount reads "37.50".
    std::vector<std::pair<Fig, QString>> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase; without it a failing case prints as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineFigures : public ::testing::TestWithParam<LineCase> {};

// A refused figure ends the case at once, because the expected cells build on all the typed ones.
// The expected cells are each checked, so one run shows every mismatch.
TEST_P(LineFigures, EachTypedFigureKeepsTheLineConsistent) {
    const LineCase& c = GetParam();
    TradeDocument doc(c.kind);
    putProduct(doc, 1, c.rate);
    for (const auto& [fig, text] : c.typed)
        ASSERT_TRUE(type(doc, 1, fig, text)) << text.toStdString();
    for (const auto& [fig, text] : c.expected)
        EXPECT_EQ(doc.cell(1, fig), text) << c.name << " figure " << fig;
}

// Tax is taken on the amount after discount. Challan, value typed: 100 - 10 = 90, 18 / 90 is 20%,
// total 108. Challan, quantity 2: 200 less 10% is 180, 5% of that is 9, total 189.
INSTANTIATE_TEST_SUITE_P(
    Trade, LineFigures,
    ::testing::Values(
        LineCase{"invoice quantity after a discount rate",
                 TradeKind::Invoice,
                 12.5,
                 {{fDiscRate, "10"}, {fQty, "3"}},
                 {{fQty, "3"}, {fAmount, "37.50"}, {fDiscVal, "3.75"}, {fTotal, "33.75"}}},
        LineCase{"invoice discount value",
                 TradeKind::Invoice,
                 200,
                 {{fDiscVal, "5"}},
                 {{fDiscRate, "2.50"}, {fDiscVal, "5.00"}, {fTotal, "195.00"}}},
        LineCase{"invoice amount sets the rate and the total",
                 TradeKind::Invoice,
                 10,
                 {{fQty, "4"}, {fDiscRate, "10"}, {fAmount, "50"}},
                 {{fRate, "12.50"}, {fAmount, "50.00"}, {fDiscVal, "5.00"}, {fTotal, "45.00"}}},
        LineCase{"challan tax value",
                 TradeKind::Challan,
                 100,
                 {{fDiscVal, "10"}, {fTaxVal, "18"}},
                 {{fTaxRate, "20.00"}, {fTotal, "108.00"}}},
        LineCase{"challan quantity with discount and tax",
                 TradeKind::Challan,
                 100,
                 {{fDiscRate, "10"}, {fTaxRate, "5"}, {fQty, "2"}},
                 {{fAmount, "200.00"}, {fDiscVal, "20.00"}, {fTaxVal, "9.00"}, {fTotal, "189.00"}}},
        LineCase{"quotation line by code",
                 TradeKind::Quotation,
                 40,
                 {},
                 {{fQty, "1"}, {fAmount, "40.00"}, {fTotal, "40.00"}}},
        LineCase{"return has no unit",
                 TradeKind::Return,
                 25,
                 {{fQty, "2"}},
                 {{fQty, "2"}, {fAmount, "50.00"}, {fTotal, "50.00"}, {fUnit, ""}}}));

TEST(TradeLines, RefusedAndEmptyFiguresFollowTheirColumn) {
    TradeDocument invoice(TradeKind::Invoice);
    putProduct(invoice, 1, 20);
    EXPECT_FALSE(type(invoice, 1, fQty, "0"));
    EXPECT_FALSE(type(invoice, 1, fQty, ""));
    EXPECT_FALSE(type(invoice, 1, fRate, ""));
    // Neither refused quantity, zero or empty, has touched the cell: it keeps the 1 that came with
    // the product.
    EXPECT_EQ(invoice.cell(1, fQty), "1.00");
    ASSERT_TRUE(type(invoice, 1, fDiscRate, "10"));
    ASSERT_TRUE(type(invoice, 1, fDiscRate, ""));  // an empty discount is 0.00
    EXPECT_EQ(invoice.cell(1, fDiscRate), "0.00");
    // Emptying the discount also works the total out again; with the 10% still in force it would
    // be 18.00.
    EXPECT_EQ(invoice.cell(1, fTotal), "20.00");

    TradeDocument challan(TradeKind::Challan);
    putProduct(challan, 1, 20);
    EXPECT_FALSE(type(challan, 1, fDiscRate, "-1"));
    ASSERT_TRUE(type(challan, 1, fRate, ""));  // the challan takes an empty rate
    EXPECT_EQ(challan.cell(1, fAmount), "0.00");
    // A value on an amount of 0 gives no percentage: the percentage stays.
    ASSERT_TRUE(type(challan, 1, fDiscRate, "4"));
    ASSERT_TRUE(type(challan, 1, fDiscVal, "5"));
    EXPECT_EQ(challan.cell(1, fDiscRate), "4.00");
    // The typed 5 is still taken off the amount of 0.00, and the total may go below zero.
    EXPECT_EQ(challan.cell(1, fTotal), "-5.00");
}

TEST(TradeLines, AnAmountOnAQuotationLineWithoutQuantityKeepsTheRate) {
    TradeDocument quotation(TradeKind::Quotation);
    putProduct(quotation, 1, 30);
    // Written straight into the cell, past the checks that CommitTyped makes on typed text.
    quotation.setCell(1, fQty, "0");
    ASSERT_TRUE(type(quotation, 1, fAmount, "50"));
    // With quantity 0 there is no 50 / 0 to make a rate from, so the product's 30 stays and the
    // amount stands by itself.
    EXPECT_EQ(quotation.cell(1, fRate), "30.00");
    EXPECT_EQ(quotation.cell(1, fAmount), "50.00");
}

TEST(TradeLines, TheChallanRateTakesItsRateDecimals) {
    EXPECT_EQ(RateText(12.5, 3), "12.500");
    // Zero decimals does not mean a whole number: the rate then gets the usual two.
    EXPECT_EQ(RateText(12.5, 0), "12.50");
    TradeDocument challan(TradeKind::Challan);
    putProduct(challan, 1, 12.5, 3);
    EXPECT_EQ(challan.cell(1, fRate), "12.500");
    // The decimals are passed again, because each commit formats the rate anew from its own
    // argument.
    ASSERT_TRUE(type(challan, 1, fRate, "7.25", 3));
    EXPECT_EQ(challan.cell(1, fRate), "7.250");
}

TEST(TradeLines, ClearingAMiddleProductRemovesItsLineAndKeepsTheSerials) {
    TradeDocument doc(TradeKind::Invoice);
    // Rates of 10 to 50 tell the lines apart after one is removed.
    for (int row = 1; row <= 5; ++row) putProduct(doc, row, row * 10);
    ASSERT_EQ(doc.rowCount(), 6);
    ClearProduct(doc, 3);
    ASSERT_EQ(doc.rowCount(), 5);
    // The line of rate 40 moves up from row 4 and takes serial 3, so the serials run on without a
    // gap.
    EXPECT_EQ(doc.cellAt(3, 0), "3");
    EXPECT_EQ(doc.cell(3, fRate), "40.00");
    EXPECT_EQ(doc.cell(4, fRate), "50.00");
    EXPECT_FALSE(doc.hasProduct(5));
    ClearProduct(doc, 5);  // the entry row only loses its code and name
    EXPECT_EQ(doc.rowCount(), 5);
}

// ---- Totals -----------------------------------------------------------------------

class TradeTotals : public trade_testing::TradeTest {
  protected:
    // Overwrites the whole option text of the row newId with zeros, except positions 3 and 4,
    // which take the first character of each argument. Call it before CalcTotals, with non-empty
    // strings.
    void setRounding(const QString& unit, const QString& style) {
        QString options(50, '0');
        options[3] = unit[0];
        options[4] = style[0];
        ASSERT_TRUE(
            db::exec(db::cnSys, "Update NewMst set NewRes1 = ? where NewId = ?", {options, newId}));
    }
    // editBox tells CalcTotals which box was typed last, so that a typed rate yields its value and
    // a typed value its rate.
    void typeBox(TradeDocument& doc, int box, const QString& text) {
        doc.footer.editBox = box;
        doc.footer.text[box] = text;
        CalcTotals(doc, newId);
    }
};

// Each box works on what the discount leaves: 4% of 900 is 36, and 14 / 900 gives 1.56%. Net is
// 1000 - 100 + 36 + 14 = 950.
TEST_F(TradeTotals, TheFooterFollowsWhatWasTypedLast) {
    TradeDocument doc(TradeKind::Invoice);
    putProduct(doc, 1, 1000);
    CalcTotals(doc, newId);
    typeBox(doc, core::fbDiscRate, "10");
    typeBox(doc, core::fbSTaxRate, "4");
    typeBox(doc, core::fbAOVal, "14");
    EXPECT_EQ(doc.footer.text[core::fbDiscVal], "100.00");
    EXPECT_EQ(doc.footer.text[core::fbSTaxVal], "36.00");
    EXPECT_EQ(doc.footer.text[core::fbAORate], "1.56");
    EXPECT_EQ(doc.totals.net, "950.00");
    EXPECT_EQ(doc.totals.round, "0.00");

    putProduct(doc, 2, 500);
    // No box was typed this time: the rates hold and the values follow the new gross, even for the
    // box typed as a value. The rate is used as shown, rounded: 1.56% of 1350 is 21.06, not 21.00.
    doc.footer.editBox = core::kLineChanged;
    CalcTotals(doc, newId);
    EXPECT_EQ(doc.totals.gross, "1500.00");
    EXPECT_EQ(doc.footer.text[core::fbDiscVal], "150.00");
    EXPECT_EQ(doc.footer.text[core::fbSTaxVal], "54.00");
    EXPECT_EQ(doc.footer.text[core::fbAOVal], "21.06");
}

// Both kinds run under the same setting. The invoice goes up to 946, though 945 is nearer, and
// reports the 0.60 added; the return ignores the setting.
TEST_F(TradeTotals, TheInvoiceRoundsAndTheReturnKeepsItsPaise) {
    setRounding("6", "1");
    for (TradeKind kind : {TradeKind::Invoice, TradeKind::Return}) {
        TradeDocument doc(kind);
        putProduct(doc, 1, 945.40);
        CalcTotals(doc, newId);
        if (kind == TradeKind::Invoice) {
            EXPECT_EQ(doc.totals.net, "946.00");
            EXPECT_EQ(doc.totals.round, "0.60");
        } else {
            EXPECT_EQ(doc.totals.net, "945.40");
        }
    }
}

TEST_F(TradeTotals, TheChallanDiscountAndTheQuotationNet) {
    TradeDocument challan(TradeKind::Challan);
    putProduct(challan, 1, 1000);
    CalcTotals(challan, newId);
    typeBox(challan, core::fbDiscVal, "50");
    EXPECT_EQ(challan.footer.text[core::fbDiscRate], "5.00");
    EXPECT_EQ(challan.totals.net, "950.00");
    putProduct(challan, 2, 1000);
    // The discount typed as 50 now acts as its 5% rate, so a gross of 2000 gives 100.
    challan.footer.editBox = core::kLineChanged;
    CalcTotals(challan, newId);
    EXPECT_EQ(challan.footer.text[core::fbDiscVal], "100.00");

    TradeDocument quotation(TradeKind::Quotation);
    putProduct(quotation, 1, 120);
    putProduct(quotation, 2, 30.5);
    // Only the second line is taxed: 30.50 + 3.05 = 33.55, and with 120 the net is 153.55.
    ASSERT_TRUE(type(quotation, 2, fTaxRate, "10"));
    CalcTotals(quotation, newId);
    EXPECT_EQ(quotation.totals.net, "153.55");
}

}  // namespace
