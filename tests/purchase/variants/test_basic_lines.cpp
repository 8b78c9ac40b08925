// The lines of the basic purchase screens: a product placed by each route,
// the column steps with their formulas, the checks before an edit and
// before leaving a line, and the removal of a line.

#include "basic_fixture.h"
#include "purchase/variants/basic_rates.h"

namespace {

using namespace purchase;
using namespace purchase::variants;
using basic_testing::BasicLinesTest;

// Runs the line routines on a purchase document held in memory, with no screen. Each test calls
// open() first to set the tax position and, where given, the code style, then writes the products,
// suppliers, rates or stock it needs. place() puts a product on a line by one of the routes,
// commit() enters a figure in a column and lets the dependent ones follow, and cell() reads the
// resulting text, so the expected values fix the format as well as the number. The document, the
// settings and the message boxes are shared by these steps, so a later check builds on what
// earlier ones left.
TEST_F(BasicLinesTest, AProductOnTheLastRowAddsARowAndOnAMiddleRowNone) {
    open(kTaxInLines);
    const qint32 soap = product("Lux Soap", "LX1");
    const qint32 oil = product("Parachute Oil", "PO1");
    place(1, soap, PlaceRoute::NameEnter, "  lux soap ");
    ASSERT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(1, kName), "  lux soap ");  // the name as typed
    EXPECT_EQ(cell(1, kCode), "LX1");
    EXPECT_EQ(cell(1, kQty), "1.00");
    EXPECT_EQ(cell(1, kUnit), "PCS");
    EXPECT_EQ(cell(2, kSr), "2");
    // Row 1 is no longer the last one, so the other product replaces the soap in place and the
    // count stays at 2.
    place(1, oil, PlaceRoute::NameLeave);
    EXPECT_EQ(doc.LineCount(), 2);
    EXPECT_EQ(cell(1, kPrdId), QString::number(oil));
}

TEST_F(BasicLinesTest, ANewLineWithTaxInTheLinesHasNoTaxAndItsAmountAsTotal) {
    open(kTaxInLines);
    const qint32 soap = product("Lux Soap", "LX1");
    // Supplier 0 makes this a general rate. A placed product gets quantity 1, so the amount is 1 x
    // 12.50.
    rateRow(soap, 0, "1", {{"PurRate", 12.5}});
    place(1, soap, PlaceRoute::NameEnter);
    EXPECT_EQ(cell(1, kRate), "12.50");
    EXPECT_EQ(cell(1, kAmount), "12.50");
    EXPECT_EQ(cell(1, kTaxVal), "0.00");
    EXPECT_EQ(cell(1, kNet), "12.50");
}

TEST_F(BasicLinesTest, EnterTakesTheSupplierSaleRateAndLeavingTheGeneralOne) {
    open(kTaxInFooter);
    const qint32 soap = product("Lux Soap", "LX1");
    const qint32 gupta = supplier("Gupta Traders");
    rateRow(soap, 0, "1", {{"PurRate", 10}, {"SalRate", 14}, {"MRP", 15}});
    // The supplier's own row wins over the general one for rate and MRP by either route; only the
    // sale rate depends on the route: 16 with Enter, 14 on leaving.
    rateRow(soap, gupta, "2", {{"PurRate", 11}, {"SalRate", 16}, {"MRP", 18}});
    place(1, soap, PlaceRoute::NameEnter, "Lux Soap", gupta);
    EXPECT_EQ(cell(1, kRate), "11.00");
    EXPECT_EQ(cell(1, kMRP), "18.00");
    EXPECT_EQ(cell(1, kSaleRate), "16.00");
    EXPECT_EQ(cell(1, kNet), "11.00");
    place(1, soap, PlaceRoute::NameLeave, "Lux Soap", gupta);
    EXPECT_EQ(cell(1, kSaleRate), "14.00");
}

TEST_F(BasicLinesTest, TheSearchTakesTheLastPurchaseRateAndNoMrp) {
    open(kTaxInFooter, 5);
    const qint32 soap = product("Lux Soap", "LX1");
    const qint32 gupta = supplier("Gupta Traders");
    rateRow(soap, 0, "1", {{"PurRate", 10}, {"MRP", 15}, {"RateDate", "2024-05-01 00:00:00"}});
    // Dated after 1 June, this newer rate of 9 must be passed over for the 10 of 1 May. The
    // supplier has no row of his own, so the general ones serve.
    rateRow(soap, 0, "1", {{"PurRate", 9}, {"RateDate", "2024-07-01 00:00:00"}});
    EXPECT_DOUBLE_EQ(GetLastPurRate(soap, gupta, QDate(2024, 6, 1)), 10);
    doc.line(1).set(kCode, "R-77");
    place(1, soap, PlaceRoute::Search, QString(), gupta);
    EXPECT_EQ(cell(1, kRate), "10.00");
    // The rate row does hold an MRP of 15; this route leaves the cell blank.
    EXPECT_EQ(cell(1, kMRP), "");
    EXPECT_EQ(cell(1, kCode), "LX1");  // by search the code is written under style 5 too
}

TEST_F(BasicLinesTest, ByNameWithEnterUnderStyleFiveTheCodeStays) {
    open(kTaxInFooter, 5);
    const qint32 soap = product("Lux Soap", "LX1");
    // Under style 5 a code already on the line outlives a product chosen by name, whereas the
    // search replaces it with LX1.
    doc.line(1).set(kCode, "R-77");
    place(1, soap, PlaceRoute::NameEnter);
    EXPECT_EQ(cell(1, kCode), "R-77");
}

TEST_F(BasicLinesTest, AProductTwiceIsRefusedExceptUnderStyleTwo) {
    open(kTaxInFooter);
    const qint32 soap = product("Lux Soap", "LX1");
    place(1, soap, PlaceRoute::NameLeave);
    // The row asked about is left out of the comparison, or a product could never be confirmed on
    // its own line.
    EXPECT_FALSE(IsPrdOnOtherLine(doc, settings, 1, soap));  // its own line
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(IsPrdOnOtherLine(doc, settings, 2, soap));
    EXPECT_EQ(boxes.last().prompt, "This product is already selected!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // Style 2 lets a product repeat, so the same call passes and needs no answer.
    settings.codeStyle = QLatin1Char('2');
    EXPECT_FALSE(IsPrdOnOtherLine(doc, settings, 2, soap));
}

// Quantity, rate, amount, tax rate and tax value typed, each with the
// figures that follow it.
TEST_F(BasicLinesTest, TheColumnStepsFollowTheirFormulas) {
    open(kTaxInLines);
    const qint32 soap = product("Lux Soap", "LX1");
    filled(1, soap, "2.5", "10");
    EXPECT_EQ(cell(1, kQty), "2.5");
    EXPECT_EQ(cell(1, kAmount), "25.00");
    TaxTypeChosen(doc, 1, "CST");
    EXPECT_EQ(cell(1, kTaxType), "CST");
    EXPECT_EQ(cell(1, kTaxId), "2");
    // 5 % of 25.00 is 1.25, added to the amount for a total of 26.25.
    ASSERT_TRUE(commit(1, kTaxRate, "5"));
    EXPECT_EQ(cell(1, kTaxVal), "1.25");
    EXPECT_EQ(cell(1, kNet), "26.25");

    ASSERT_TRUE(commit(1, kQty, "3"));
    // A typed amount works backwards to the rate, 100 / 3 = 33.33, and is itself kept: multiplying
    // back would turn it into 99.99.
    ASSERT_TRUE(commit(1, kAmount, "100"));
    EXPECT_EQ(cell(1, kRate), "33.33");
    EXPECT_EQ(cell(1, kAmount), "100.00");

    ASSERT_TRUE(commit(1, kAmount, "60"));
    // A typed tax value likewise gives its rate: 9 on 60 is 15 %.
    ASSERT_TRUE(commit(1, kTaxVal, "9"));
    EXPECT_EQ(cell(1, kTaxRate), "15.00");
    EXPECT_EQ(cell(1, kTaxVal), "9.00");
    EXPECT_EQ(cell(1, kNet), "69.00");

    // An emptied tax value writes 0.00 and the total follows.
    ASSERT_TRUE(commit(1, kTaxVal, ""));
    EXPECT_EQ(cell(1, kTaxVal), "0.00");
    EXPECT_EQ(cell(1, kNet), "60.00");
}

TEST_F(BasicLinesTest, ZeroQuantityRateOrAmountIsRefusedWithoutABox) {
    open(kTaxInFooter);
    const qint32 soap = product("Lux Soap", "LX1");
    filled(1, soap, "2", "10");
    for (int col : {kQty, kRate, kAmount}) {
        EXPECT_FALSE(commit(1, col, "0"));
        EXPECT_FALSE(commit(1, col, ""));
    }
    // A refused entry leaves the line's figures as they were, 2 x 10 = 20.00, with nothing worked
    // out from the zero.
    EXPECT_EQ(cell(1, kAmount), "20.00");
    EXPECT_EQ(cell(1, kNet), "20.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(BasicLinesTest, ATaxFigureWithoutATaxTypeIsRefused) {
    open(kTaxInLines);
    const qint32 soap = product("Lux Soap", "LX1");
    filled(1, soap, "2", "10");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(commit(1, kTaxRate, "5"));
    EXPECT_EQ(boxes.last().prompt, "Please select the tax type.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // The refused rate is not written to the cell.
    EXPECT_EQ(cell(1, kTaxRate), "");
}

// The checks before a key edits a cell, first failing one wins.
TEST_F(BasicLinesTest, AKeyOnACellIsCheckedInOrder) {
    open(kTaxInLines);
    const qint32 soap = product("Lux Soap", "LX1");
    place(1, soap, PlaceRoute::NameLeave);  // rate 0: amount 0
    struct Case {
        int row, gridCol;
        const char* prompt;
        const char* title;
    } cases[] = {
        {2, rcQty, "Please select the product first.", "Validation message"},
        {1, rcTaxType, "Amount can not be zero.", "Validation Message"},
    };
    for (const Case& c : cases) {
        boxes.answer(platform::vbOK);
        // MayEditCell takes the grid's column numbers (rc...), while commit and cell take the
        // document's (k...); the two must not be mixed.
        EXPECT_FALSE(MayEditCell(doc, RetailDesign(), settings, c.row, c.gridCol));
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
    }
    // The rate stays open at amount 0, since typing it is how the amount gets above zero.
    EXPECT_TRUE(MayEditCell(doc, RetailDesign(), settings, 1, rcRate));
    doc.line(1).set(kQty, "0");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(MayEditCell(doc, RetailDesign(), settings, 1, rcFreeQty));
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    doc.line(1).set(kQty, "1");
    // 1 x 10 gives an amount, which opens the tax type; the tax rate still waits for a type to be
    // chosen.
    ASSERT_TRUE(commit(1, kRate, "10"));
    EXPECT_TRUE(MayEditCell(doc, RetailDesign(), settings, 1, rcTaxType));
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(MayEditCell(doc, RetailDesign(), settings, 1, rcTaxRate));
    EXPECT_EQ(boxes.last().prompt, "Please select the tax type.");
    // With the tax in the footer the line's tax rate no longer asks for a type.
    settings.taxPos = kTaxInFooter;
    EXPECT_TRUE(MayEditCell(doc, RetailDesign(), settings, 1, rcTaxRate));
}

TEST_F(BasicLinesTest, ALineSoldAtTheCounterCannotBeChanged) {
    open(kTaxInFooter);
    const qint32 soap = product("Lux Soap", "LX1");
    const qint32 bought = batch(134, "2024-05-01", soap, "RC1");
    // Same product and same code but for blanks and capitals: the match must ignore both for the
    // line to count as used.
    batch(135, "2024-05-02", soap, " rc1 ");
    place(1, soap, PlaceRoute::NameLeave);
    EXPECT_TRUE(CanChangeLine(doc, settings, 1));  // not saved
    // The detail id marks the line as saved; without one there is nothing to look up and the line
    // may change.
    doc.line(1).set(kDetId, QString::number(bought));
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(CanChangeLine(doc, settings, 1));
    EXPECT_EQ(boxes.last().prompt,
              "Can't modify the product. Some transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    // The mask keeps only the icon part of the style, so the buttons do not affect the comparison.
    EXPECT_EQ(boxes.last().style & 0x70, platform::vbCritical);
}

TEST_F(BasicLinesTest, UnderStyleFiveALineWithoutStockCannotBeChanged) {
    open(kTaxInFooter, 5);
    const qint32 soap = product("Lux Soap", "LX1");
    place(1, soap, PlaceRoute::NameLeave);
    doc.line(1).set(kDetId, "99");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(CanChangeLine(doc, settings, 1));
    EXPECT_EQ(boxes.last().prompt, "The stock of this product will go negative.");
    // The line holds quantity 1, so a stock of 4 lets it change without going below zero.
    stock(soap, 4);
    EXPECT_TRUE(CanChangeLine(doc, settings, 1));
}

TEST_F(BasicLinesTest, ALineOfNoAmountCannotBeLeft) {
    open(kTaxInFooter);
    const qint32 soap = product("Lux Soap", "LX1");
    // A line with no product passes, so the empty entry line can be left.
    EXPECT_TRUE(ChkLineAmt(doc, 1));  // no product
    place(1, soap, PlaceRoute::NameLeave);
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(ChkLineAmt(doc, 1));
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    ASSERT_TRUE(commit(1, kRate, "5"));
    EXPECT_TRUE(ChkLineAmt(doc, 1));
}

TEST_F(BasicLinesTest, RemovingLineTwoOfFourMovesTheRestUpAndKeepsItsId) {
    open(kTaxInFooter);
    for (int i = 1; i <= 4; ++i) {
        filled(i, product(QStringLiteral("P%1").arg(i), QStringLiteral("C%1").arg(i)), "1",
               QString::number(i * 10));
        // Ids 101 to 104 stand for saved lines, so the removed one can be told by its id.
        doc.line(i).set(kDetId, QString::number(100 + i));
    }
    DelGridRow(doc, 2);
    // The totals are worked out afresh after the removal: 10 + 30 + 40 = 80.00, without the 20 of
    // the removed line.
    const BasicTotals totals = CalcTotals(doc, options);
    // Four filled lines and the entry line made five; one is gone.
    ASSERT_EQ(doc.LineCount(), 4);
    EXPECT_EQ(cell(2, kName), "P3");
    EXPECT_EQ(cell(3, kName), "P4");
    EXPECT_EQ(cell(2, kSr), "2");
    EXPECT_EQ(cell(3, kSr), "3");
    // The removed line's id is kept on the document, as the line itself no longer carries it.
    EXPECT_EQ(doc.arrDelDetIds, QList<qint32>{102});
    EXPECT_EQ(totals.gross, "80.00");
    DelGridRow(doc, 4);  // the entry line stays
    EXPECT_EQ(doc.LineCount(), 4);
}

}  // namespace
