// The line rules of the adjustment grid on the document, without a window:
// amounts and rates, quantities, products by code and name on both kinds,
// units, removal of lines and the key guards.

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

#include "stock/adjustments/stock_adj_lines.h"
#include "stock_adj_fixture.h"
#include "support/figure_texts.h"

namespace {

using namespace stkadj_testing;

class StkAdjLineRules : public StkAdjTest {
  protected:
    void SetUp() override {
        StkAdjTest::SetUp();
        // Purchase rates of the pen: 7 from April, 9 from July.
        f.addRate(pen, "2024-04-01", 0, {{"PurRate", 7}});
        f.addRate(pen, "2024-07-01", 0, {{"PurRate", 9}});
    }
    StkAdjDocument doc;
};

TEST_F(StkAdjLineRules, RateGivesAmountAndAmountGivesRate) {
    StkAdjLines lines(ExcessKind(), &doc);
    ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", kJune));
    doc.setCell(1, cQty, "4");
    ASSERT_TRUE(lines.CommitCell(1, cRate, "12.5", kJune));
    lines.WriteCommitted(1, cRate, "12.5");
    EXPECT_EQ(doc.cell(1, cAmount), "50.00");
    EXPECT_EQ(doc.cell(1, cRate), "12.50");
    ASSERT_TRUE(lines.CommitCell(1, cAmount, "45", kJune));
    EXPECT_EQ(doc.cell(1, cRate), "11.25");
    // Quantity 0 is refused without a message; a quantity sets the amount.
    testing_support::BoxRecorder boxes;
    EXPECT_FALSE(lines.CommitCell(1, cQty, "0", kJune));
    EXPECT_TRUE(lines.CommitCell(1, cQty, "2", kJune));
    EXPECT_EQ(doc.cell(1, cAmount), "22.50");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The amount shown is the quantity times the rate shown, and the saved
// document gives the same amount back: a rate typed finer than the paisa,
// an amount that no rate in paise gives.
TEST_F(StkAdjLineRules, TheAmountShownIsTheOneTheSavedLineGives) {
    struct Case {
        const char* qty;
        int col;
        const char* typed;
        const char* rate;
        const char* amount;
    };
    const Case cases[] = {{"1000", cRate, "0.005", "0.01", "10.00"},
                          {"3", cAmount, "10", "3.33", "9.99"}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StkAdjDocument typed;
        StkAdjLines lines(ExcessKind(), &typed);
        ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", kJune));
        ASSERT_TRUE(lines.CommitCell(1, cQty, c.qty, kJune));
        ASSERT_TRUE(lines.CommitCell(1, c.col, c.typed, kJune));
        lines.WriteCommitted(1, c.col, c.typed);
        EXPECT_EQ(typed.cell(1, cRate), c.rate);
        EXPECT_EQ(typed.cell(1, cAmount), c.amount);
        const StkAdjSaveOutcome out = save(ExcessKind(), typed, "A", ++number, kJune);
        ASSERT_TRUE(out.saved);
        StkAdjHeader header;
        StkAdjDocument reloaded;
        ASSERT_TRUE(LoadStkAdj(out.sf1Id, {f.newId, f.oldId, 83, {}}, &header, &reloaded));
        EXPECT_EQ(reloaded.cell(1, cRate), c.rate);
        EXPECT_EQ(reloaded.cell(1, cAmount), c.amount);
    }
}

// A figure typed or pasted is read whole or refused with its box; the line
// keeps what it shows, and an amount worked out past the largest figure is
// refused with the line left as it was.
TEST_F(StkAdjLineRules, FiguresAreReadWholeOrRefused) {
    // How the line reads the texts taken; any other is refused.
    const QMap<QString, double> taken{{"1,000", 1000}, {"1,00,000", 100000}, {"0.005", 0.005}};
    for (const QString& text : testing_support::FigureTexts()) {
        SCOPED_TRACE(text.toStdString());
        StkAdjLines lines(ExcessKind(), &doc);
        ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", kJune));
        ASSERT_TRUE(lines.CommitCell(1, cQty, "4", kJune));
        lines.WriteCommitted(1, cQty, "4");
        testing_support::BoxRecorder boxes;
        if (!taken.contains(text)) boxes.answer(platform::vbOK);
        EXPECT_EQ(lines.CommitCell(1, cQty, text, kJune), taken.contains(text));
        if (taken.contains(text)) lines.WriteCommitted(1, cQty, text);
        const double qty = taken.value(text, 4);
        EXPECT_EQ(doc.number(1, cQty), qty);
        EXPECT_EQ(doc.cell(1, cQty), QString::number(qty));  // the figure read, not the text
        EXPECT_EQ(doc.cell(1, cAmount).toDouble(), std::round(qty * 7 * 100) / 100);
    }
    StkAdjLines lines(ExcessKind(), &doc);
    ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", kJune));
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(lines.CommitCell(1, cQty, "99999999999", kJune));
    EXPECT_TRUE(
        boxes.last().prompt.startsWith("The figures worked out from it would be too large"));
    EXPECT_EQ(doc.cell(1, cAmount), "7.00");
}

TEST_F(StkAdjLineRules, ExcessProductByCodeFillsDefaultsAndAddsAnEntryRow) {
    StkAdjLines lines(ExcessKind(), &doc);
    ASSERT_TRUE(lines.SetPrdByCode(1, " pen", kJune));
    EXPECT_EQ(doc.cell(1, cPrdId), QString::number(pen));
    EXPECT_EQ(doc.cell(1, cName), "PEN");
    EXPECT_EQ(doc.cell(1, cUnit), "NOS");
    EXPECT_EQ(doc.cell(1, cUnitId), "1");
    EXPECT_EQ(doc.cell(1, cQty), "1");
    EXPECT_EQ(doc.cell(1, cRate), "7");
    EXPECT_EQ(doc.cell(1, cAmount), "7.00");
    EXPECT_EQ(doc.Rows(), 3);
    EXPECT_EQ(doc.cell(2, cSr), "2");
    // Chosen again on a later date: quantity 1 and the rate of that date.
    doc.setCell(1, cQty, "5");
    ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", QDate(2024, 7, 2)));
    EXPECT_EQ(doc.cell(1, cQty), "1");
    EXPECT_EQ(doc.cell(1, cRate), "9");
    EXPECT_EQ(doc.Rows(), 3);
    // No rate row: rate 0.
    ASSERT_TRUE(lines.SetPrdByCode(2, "INK", kJune));
    EXPECT_EQ(doc.cell(2, cRate), "0");
}

TEST_F(StkAdjLineRules, UnknownCodeIsRefused) {
    StkAdjLines lines(ExcessKind(), &doc);
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(lines.SetPrdByCode(1, "XYZ", kJune));
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(doc.Rows(), 2);
}

TEST_F(StkAdjLineRules, EmptyCodeRemovesTheLineAndSerialsStayConsecutive) {
    StkAdjLines lines(ExcessKind(), &doc);
    for (const char* code : {"PEN", "INK", "PEN"})
        ASSERT_TRUE(lines.SetPrdByCode(doc.LastRow(), code, kJune));
    ASSERT_EQ(doc.Rows(), 5);
    ASSERT_TRUE(lines.SetPrdByCode(2, "", kJune));
    EXPECT_EQ(doc.Rows(), 4);
    EXPECT_EQ(doc.cell(2, cName), "PEN");
    for (int row = 1; row < doc.Rows(); ++row) EXPECT_EQ(doc.cell(row, cSr), QString::number(row));
    // Not on the entry row.
    ASSERT_TRUE(lines.SetPrdByCode(doc.LastRow(), "", kJune));
    EXPECT_EQ(doc.Rows(), 4);
}

TEST_F(StkAdjLineRules, ExcessNameNotInMasterAsksTwiceThenAdds) {
    StkAdjLines lines(ExcessKind(), &doc);
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbNo).answer(platform::vbNo);
    EXPECT_FALSE(lines.SetPrdByName(1, "GLUE", kJune));
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(
        boxes.last().prompt,
        "The following product not found in master.\r\nGLUE\r\n\r\nDo you want to add in master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(doc.Rows(), 2);
    // Yes to the first question adds it.
    boxes.answer(platform::vbYes);
    ASSERT_TRUE(lines.SetPrdByName(1, "GLUE", kJune));
    EXPECT_GT(doc.number(1, cPrdId), ink);
    EXPECT_EQ(doc.cell(1, cQty), "1");
    EXPECT_EQ(doc.Rows(), 3);
}

TEST_F(StkAdjLineRules, ShortageFillsOnlyTheProductAndRefusesUnknownNames) {
    StkAdjLines lines(ShortageKind(), &doc);
    ASSERT_TRUE(lines.SetPrdByName(1, "ink", kJune));
    EXPECT_EQ(doc.cell(1, cPrdId), QString::number(ink));
    EXPECT_EQ(doc.cell(1, cCode), "INK");
    EXPECT_TRUE(doc.cell(1, cQty).isEmpty());
    EXPECT_TRUE(doc.cell(1, cUnitId).isEmpty());
    EXPECT_TRUE(doc.cell(1, cRate).isEmpty());
    EXPECT_EQ(doc.Rows(), 3);
    ASSERT_TRUE(lines.SetPrdByCode(2, "PEN", kJune));
    EXPECT_EQ(doc.cell(2, cName), "PEN");
    EXPECT_TRUE(doc.cell(2, cQty).isEmpty());
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(lines.SetPrdByName(3, "GLUE", kJune));
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\r\nGLUE");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // A line without a unit stores unit 0.
    doc.setCell(1, cQty, "3");
    doc.setCell(2, cQty, "1");
    const StkAdjSaveOutcome out = save(ShortageKind(), doc, "S", 1, kJune);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(yearCount("select count(*) from SF2 where UnitId = 0 and SF1Id = ?", {out.sf1Id}), 2);
}

TEST_F(StkAdjLineRules, UnitsByShortNameAndKeyGuards) {
    StkAdjLines lines(ExcessKind(), &doc);
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_EQ(lines.KeyRefusal(1, cQty), "Please select the product first.");
    EXPECT_EQ(lines.KeyRefusal(1, cName), "");
    ASSERT_TRUE(lines.SetPrdByCode(1, "PEN", kJune));
    doc.setCell(1, cQty, "");
    EXPECT_EQ(lines.KeyRefusal(1, cQty), "");
    EXPECT_EQ(lines.KeyRefusal(1, cUnit), "Please enter Quantity.");
    EXPECT_FALSE(lines.ChkRowQty(1));
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_TRUE(lines.ChkRowQty(2));
    EXPECT_FALSE(lines.SetUnitByName(1, "BOX"));
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\r\nBOX");
    EXPECT_TRUE(lines.SetUnitByName(1, "nos"));
    EXPECT_EQ(doc.cell(1, cUnitId), "1");
}

}  // namespace
