// The conversion document's rules without a window: the input quantity, the
// wastage spread, the line chain, the landing rate, the totals and the
// column entry rules with their refusals.

#include <gtest/gtest.h>

#include "stock/conversion/conv_document.h"
#include "support/box_recorder.h"

namespace sc = stock::conversion;

namespace {

// A line of a product with the given content per pack and packs, its
// content unit that of the input.
sc::ConvLine outLine(double contentPerPack, double packs, const QString& unit = "GM") {
    // The id marks this as a line with a product, unlike the entry row, whose hasProduct() is
    // false.
    sc::ConvLine l;
    l.set(sc::ccPrdId, "7");
    l.setAmt(sc::ccQtyInPack, contentPerPack);
    l.set(sc::ccContUnit, unit);
    l.set(sc::ccPacks, sc::ConvPlain(packs));
    // With no percentage set, the mark-up method gives a sale rate equal to the purchase rate,
    // which the wastage test relies on.
    l.set(sc::ccMethod, "MU");
    return l;
}

// An input of 50 content units ("GM") per pack ("BAG") at 500 a pack.
sc::ConvDocument withInput(const QList<sc::ConvLine>& lines) {
    sc::ConvDocument doc;
    // With these figures one content unit costs 500 / 50 = 10, the base of the rates expected in
    // the tests.
    doc.input.lngInUnitConv = 50;
    doc.input.strInUnit2Name = "GM";
    doc.input.packUnitName = "BAG";
    doc.input.dblInRate = 500;
    doc.SetLines(lines);
    return doc;
}

// Three saved lines of 1, 2 and 3 packs, ids 41 to 43.
sc::ConvDocument threeSavedLines() {
    sc::ConvDocument doc;
    QList<sc::ConvLine> lines;
    for (int i = 1; i <= 3; ++i) {
        // The packs equal the serial, so the quantity total tells which lines are left: 6 with all
        // three, 4 without the second.
        sc::ConvLine l = outLine(1, i);
        l.set(sc::ccSr, QString::number(i));
        l.set(sc::ccDetId, QString::number(40 + i));
        lines << l;
    }
    doc.SetLines(lines);
    return doc;
}

}  // namespace

TEST(ConvDocument, InputQuantityAndRateFollowTheLinesContent) {
    sc::ConvDocument doc = withInput({outLine(1, 10)});
    sc::CalcConvQtyIn(doc);
    // 10 packs of 1 gram are 10 / 50 = 0.2 bags. One pack costs 1 x 500 / 50 = 10.00, and ten cost
    // 100.00.
    EXPECT_EQ(doc.input.qtyIn, "0.2");
    EXPECT_EQ(doc.line(1).cell(sc::ccRate), "10.00");
    EXPECT_EQ(doc.line(1).cell(sc::ccAmount), "100.00");
    // A line whose content unit is the input's pack counts whole packs; one
    // without unit counts nothing.
    doc = withInput({outLine(1, 2, "bag "), outLine(3, 4, "")});
    // "bag " matches "BAG" despite its case and trailing space, giving 2 whole packs. The 3 x 4 of
    // the line without a unit is left out.
    sc::CalcConvQtyIn(doc);
    EXPECT_EQ(doc.input.qtyIn, "2");
}

TEST(ConvDocument, WastageIsSpreadByContent) {
    sc::ConvDocument doc = withInput({outLine(10, 1), outLine(40, 1)});
    doc.input.wasteQty = "5";
    // The wastage unit is in lower case on purpose, as units are compared without regard to case.
    doc.input.wasteUnit = "gm";
    doc.input.wasteValue = "50.00";
    sc::CalcConvQtyIn(doc);
    // The lines hold 10 and 40 of 50 units, so 5 wasted units split into 10 / 50 x 5 = 1 and 4,
    // and the value of 50 into 10 and 40.
    EXPECT_EQ(doc.line(1).cell(sc::ccWsQty), "1.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccWsQty), "4.00");
    EXPECT_EQ(doc.line(1).cell(sc::ccWsRate), "10.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccWsRate), "40.00");
    // 10 x 500 / 50 = 100 before the share, 40 x 500 / 50 = 400.
    EXPECT_EQ(doc.line(1).cell(sc::ccRate), "110.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccRate), "440.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccSaleRate), "440.00");  // MU at 0 %
}

TEST(ConvDocument, LinesOfSeveralPacksCarryTheWastageValueOnce) {
    // 10 packs of 1 and 5 packs of 6: contents 10 and 30, wastage worth 40.00.
    sc::ConvDocument doc = withInput({outLine(1, 10), outLine(6, 5)});
    doc.input.wasteQty = "2";
    doc.input.wasteUnit = "GM";
    doc.input.wasteValue = "40.00";
    sc::CalcConvQtyIn(doc);
    // The share belongs to the whole line: 10 of 40 units carry 10.00 and 30 of 40 carry 30.00.
    // Spread over 10 and 5 packs, that adds 1.00 and 6.00 to the pack rates.
    EXPECT_EQ(doc.line(1).cell(sc::ccWsRate), "10.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccWsRate), "30.00");
    // 1 x 500 / 50 = 10 plus 1.00 a pack; 6 x 500 / 50 = 60 plus 6.00.
    EXPECT_EQ(doc.line(1).cell(sc::ccRate), "11.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccRate), "66.00");
    // The input's cost of the 40 content units (400.00) and the wastage once.
    EXPECT_EQ(doc.line(1).cell(sc::ccAmount), "110.00");
    EXPECT_EQ(doc.line(2).cell(sc::ccAmount), "330.00");
}

TEST(ConvDocument, WithoutContentTheEntryRowShowsZeros) {
    sc::ConvDocument doc = withInput({});
    sc::CalcConvQtyIn(doc);
    // These zeros are written plainly as "0", not as the "0.00" that a calculated rate shows.
    for (int col : {sc::ccRate, sc::ccWsQty, sc::ccWsRate}) EXPECT_EQ(doc.line(1).cell(col), "0");
    // Without an input product nothing moves.
    sc::ConvDocument none;
    none.SetLines({outLine(1, 10)});
    none.line(1).set(sc::ccRate, "12.00");
    // With no input there is nothing to derive a rate from, so the 12.00 already on the line must
    // survive the calculation.
    sc::CalcConvQtyIn(none);
    EXPECT_EQ(none.input.qtyIn, "0");
    EXPECT_EQ(none.line(1).cell(sc::ccRate), "12.00");
}

TEST(ConvDocument, LandingRateCountsFreePacksOnceTheTotalsDo) {
    sc::ConvDocument doc;
    doc.SetLines({outLine(1, 10)});
    // The steps are asserted because the later figures rest on them: a refused cell would make the
    // landing rate meaningless.
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccFree, "2").accepted);
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccAmount, "1000").accepted);
    // The purchase rate divides by the paid packs only, 1000 / 10.
    EXPECT_EQ(doc.line(1).cell(sc::ccRate), "100.00");
    EXPECT_EQ(doc.totals.gross, "1000.00");
    // The landing rate is worked out again once the totals hold the gross amount, and now divides
    // by paid and free packs: 1000 / (10 + 2) = 83.33.
    sc::CalcConvLandRates(doc);
    EXPECT_EQ(doc.line(1).cell(sc::ccLanding), "83.33");
}

TEST(ConvDocument, LandingRateOfExactlyZeroIsThePurchaseRate) {
    sc::ConvDocument doc;
    doc.SetLines({outLine(1, 1)});
    // The rate is set past ApplyConvCell, so no amount follows from it. The landing rate would
    // come to zero and falls back to the purchase rate of 7.
    doc.line(1).set(sc::ccRate, "7.00");
    doc.totals.qty = "1";
    EXPECT_DOUBLE_EQ(sc::CalcConvLandRate(doc, 1), 7.0);
}

TEST(ConvDocument, GrossCountsTheWastageValueOnlyWithAQuantity) {
    sc::ConvDocument doc;
    doc.SetLines({outLine(1, 10)});
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccRate, "10").accepted);
    // A wastage value alone leaves the gross at 10 x 10 = 100.00. It is added only once a wasted
    // quantity stands beside it.
    doc.input.wasteValue = "50.00";
    sc::CalcConvTotals(doc);
    EXPECT_EQ(doc.totals.gross, "100.00");
    doc.input.wasteQty = "5";
    doc.input.wasteUnit = "GM";
    sc::CalcConvTotals(doc);
    EXPECT_EQ(doc.totals.gross, "150.00");
    EXPECT_EQ(doc.totals.net, "150.00");
}

// The result is a notice when the unit is missing. Otherwise the notice is empty and the value is
// written into the document.
TEST(ConvDocument, WastageValueNeedsAUnit) {
    sc::ConvDocument doc = withInput({outLine(1, 10)});
    doc.input.wasteQty = "5";
    EXPECT_EQ(sc::CalcWastageValue(doc).text, "Please select unit of wastage");
    doc.input.wasteUnit = "GM";
    EXPECT_TRUE(sc::CalcWastageValue(doc).isEmpty());
    EXPECT_EQ(doc.input.wasteValue, "50.00");  // 5 / 50 x 500
    // The same 5 now means whole bags, 5 x 500, instead of 5 of the 50 grams in a bag.
    doc.input.wasteUnit = "BAG";
    sc::CalcWastageValue(doc);
    EXPECT_EQ(doc.input.wasteValue, "2500.00");
}

// One typed figure and its verdict: mrp and landing are put on the line first, then typed is
// entered in col. An empty message means that no notice is expected, whether the figure is
// accepted or refused.
struct CellCase {
    const char* name;
    int col;
    const char* mrp;
    const char* landing;
    const char* typed;
    bool accepted;
    const char* message;
};

TEST(ConvDocument, ColumnRulesAcceptOrRefuse) {
    // The rows sit on the edges of the rules: 20 passes an MRP of 20.00 and 20.01 does not. An MRP
    // of 0 still acts as a limit. A discount of 0 is refused silently, while cash discount and tax
    // accept 0.
    const CellCase cases[] = {
        {"sale rate equal to the MRP", sc::ccSaleRate, "20.00", "15.00", "20", true, ""},
        {"sale rate above the MRP", sc::ccSaleRate, "20.00", "15.00", "20.01", false,
         "Selling rate is more than MRP... !"},
        {"any sale rate over an MRP of 0", sc::ccSaleRate, "0", "0", "1", false,
         "Selling rate is more than MRP... !"},
        {"sale rate under the landing rate", sc::ccSaleRate, "20.00", "15.00", "14.99", false,
         "Your selling rate is less than your landing rate."},
        {"WS rate under the landing rate", sc::ccWsRate, "20.00", "15.00", "14", false,
         "Your WS selling rate is less than your landing rate."},
        {"first discount rate of 0", sc::ccDiscRate, "20.00", "15.00", "0", false, ""},
        {"first discount value of 0", sc::ccDiscVal, "20.00", "15.00", "0", false, ""},
        {"cash discount of 0", sc::ccCashRate, "20.00", "15.00", "0", true, ""},
        {"tax rate of 0", sc::ccTaxRate, "20.00", "15.00", "0", true, ""},
        {"tax value of 0", sc::ccTaxVal, "20.00", "15.00", "0", true, ""},
        {"negative packs", sc::ccPacks, "20.00", "15.00", "-1", false, ""},
        {"purchase rate of 0", sc::ccRate, "20.00", "15.00", "0", false, ""},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that an accepted figure cannot change the next one's
        // limits.
        sc::ConvDocument doc;
        doc.SetLines({outLine(1, 10)});
        doc.line(1).set(sc::ccMRP, c.mrp);
        doc.line(1).set(sc::ccLanding, c.landing);
        // A figure below zero is refused by its reader, with its own box.
        testing_support::BoxRecorder boxes;
        // An answer is queued only where a box is expected, which is for the negative figure.
        if (c.typed[0] == '-') boxes.answer(platform::vbOK);
        const sc::CellVerdict v = sc::ApplyConvCell(doc, 1, c.col, c.typed);
        EXPECT_EQ(v.accepted, c.accepted);
        EXPECT_EQ(v.notice.text, QString::fromUtf8(c.message));
        // Cases without a message have no title to compare.
        if (!c.message[0]) continue;
        // The title depends on the rule broken: the MRP limit has its own, and both landing rate
        // refusals share the other.
        EXPECT_EQ(v.notice.title, c.col == sc::ccSaleRate && QString(c.message).contains("MRP")
                                      ? "Validation message"
                                      : "Control message");
    }
}

TEST(ConvDocument, RatesFromAZeroBaseAreZero) {
    sc::ConvDocument doc;
    // With 0 packs the amount cannot be divided into a rate, so the rate must read 0.00 instead of
    // failing.
    doc.SetLines({outLine(1, 0)});
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccAmount, "100").accepted);
    EXPECT_EQ(doc.line(1).cell(sc::ccRate), "0.00");
    // A discount of 100 on an amount of 100 leaves nothing, so the tax and cash rates that follow
    // have a base of zero.
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccDiscVal, "100").accepted);
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccTaxVal, "5").accepted);
    EXPECT_EQ(doc.line(1).cell(sc::ccTaxRate), "0.00");
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccCashVal, "5").accepted);
    EXPECT_EQ(doc.line(1).cell(sc::ccCashRate), "0.00");
}

TEST(ConvDocument, ChainAndMethodRule) {
    sc::ConvDocument doc;
    doc.SetLines({outLine(1, 10)});
    doc.line(1).set(sc::ccMRP, "30.00");
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccRate, "20").accepted);
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccDiscRate, "10").accepted);
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccCashRate, "5").accepted);
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccTaxRate, "4").accepted);
    // Bound for the checks that follow it. After the next ApplyConvCell the line is fetched again
    // through doc.
    const sc::ConvLine& l = doc.line(1);
    // Each step works on what the one before leaves: 20 x 10 = 200, less 10 % = 180, less 5 % of
    // that (9.00) = 171, plus 4 % tax (6.84) = 177.84.
    EXPECT_EQ(l.cell(sc::ccAmount), "200.00");
    EXPECT_EQ(l.cell(sc::ccDiscVal), "20.00");
    EXPECT_EQ(l.cell(sc::ccCashVal), "9.00");
    EXPECT_EQ(l.cell(sc::ccTaxVal), "6.84");
    EXPECT_EQ(l.cell(sc::ccNet), "177.84");
    // The mark-up starts from the purchase rate: 20 plus 25 % is 25.00.
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccPct, "25").accepted);
    EXPECT_EQ(doc.line(1).cell(sc::ccSaleRate), "25.00");
    doc.line(1).set(sc::ccMethod, "DOMRP");
    // Under this method the value comes off the MRP: 3 of 30 is 10 %, which leaves 27.00.
    ASSERT_TRUE(sc::ApplyConvCell(doc, 1, sc::ccValue, "3").accepted);
    EXPECT_EQ(doc.line(1).cell(sc::ccPct), "10.00");
    EXPECT_EQ(doc.line(1).cell(sc::ccSaleRate), "27.00");
}

// The gates ask in a fixed order, for the product, then the quantity, then the amount, so the
// document is filled step by step to meet each in turn.
TEST(ConvDocument, KeyGatesAndRowLeaveCheck) {
    sc::ConvDocument doc;
    EXPECT_EQ(sc::ConvKeyGate(doc, 1, sc::ccPacks).text, "Please select the product first.");
    // The name column has to open without a product, as it is one of the ways to choose one.
    EXPECT_TRUE(sc::ConvKeyGate(doc, 1, sc::ccName).isEmpty());
    doc.SetLines({outLine(1, 0)});
    const sc::ConvNotice qty = sc::ConvKeyGate(doc, 1, sc::ccRate);
    EXPECT_EQ(qty.title, "Control Message");
    EXPECT_TRUE(qty.text.startsWith("You had not entered Quantity and free Quantity."));
    EXPECT_TRUE(sc::ChkConvLine(doc, 1).text.startsWith("You had not entered in quantity"));
    doc.line(1).set(sc::ccPacks, "2");
    EXPECT_EQ(sc::ConvKeyGate(doc, 1, sc::ccDiscRate).text, "Amount can not be zero.");
    // These columns do not depend on the amount and open as soon as there is a quantity.
    for (int col : {sc::ccMRP, sc::ccSaleRate, sc::ccWsQty, sc::ccWsRate})
        EXPECT_TRUE(sc::ConvKeyGate(doc, 1, col).isEmpty()) << col;
    // Leaving the row asks less than the key gate: a quantity is enough, although the amount is
    // still zero.
    EXPECT_TRUE(sc::ChkConvLine(doc, 1).isEmpty());
}

TEST(ConvDocument, RemovingALineKeepsTheSerialsAndListsItsId) {
    sc::ConvDocument doc = threeSavedLines();
    // The line with id 43 moves up to row 2 and takes serial 2. The serials follow the rows, while
    // the saved ids stay with their lines.
    doc.RemoveLine(2);
    ASSERT_EQ(doc.LineCount(), 3);
    EXPECT_EQ(doc.line(1).cell(sc::ccSr), "1");
    EXPECT_EQ(doc.line(2).cell(sc::ccSr), "2");
    EXPECT_EQ(doc.line(2).cell(sc::ccDetId), "43");
    EXPECT_EQ(doc.line(3).cell(sc::ccSr), "3");
    EXPECT_FALSE(doc.line(3).hasProduct());
    // The id of the removed line is kept so that the save can delete its stored row.
    EXPECT_EQ(doc.lngDelSPDetIds, QList<qint32>{42});
    // 1 + 3 packs are left, so the totals are worked out again on removal.
    EXPECT_EQ(doc.totals.qty, "4");
    doc.RemoveLine(3);  // the entry row stays
    EXPECT_EQ(doc.LineCount(), 3);
}

TEST(ConvDocument, TheLineRemovedLastComesBackWhereItStood) {
    sc::ConvDocument doc = threeSavedLines();
    // The result is the row the line went back to, and 0 means there was nothing to restore.
    EXPECT_EQ(doc.RestoreRemovedLine(), 0);  // nothing removed yet
    doc.RemoveLine(3);
    doc.RemoveLine(1);
    ASSERT_EQ(doc.RestoreRemovedLine(), 1);
    EXPECT_FALSE(doc.undoCopy.has_value());
    // Two lines and the entry row, with the restored line in row 1 and serials counted afresh.
    ASSERT_EQ(doc.LineCount(), 3);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(doc.line(row).cell(sc::ccSr), QString::number(row));
    EXPECT_EQ(doc.line(1).cell(sc::ccDetId), "41");
    EXPECT_EQ(doc.line(2).cell(sc::ccDetId), "42");
    EXPECT_EQ(doc.totals.qty, "3");
    // Only the line removed last comes back, and the save no longer deletes
    // its saved row; the other stays taken off.
    EXPECT_EQ(doc.lngDelSPDetIds, QList<qint32>{43});
    // The copy is used up by the first restore.
    EXPECT_EQ(doc.RestoreRemovedLine(), 0);
}
