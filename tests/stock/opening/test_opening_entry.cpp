/*
 * Checks how a typed product name, code or unit fills a line of the opening stock document. The
 * fixture puts products, rates, stock and purchases into a company's files; the entry object looks
 * them up and writes the cells of the document it was given, and the tests read these back as
 * text. Refusals and questions come as message boxes, so an answer is set before each entry that
 * should raise one. Rows() is one above the number of the last row, which is the empty entry row:
 * 2 for a new document, 3 once one line is filled.
 */
#include <gtest/gtest.h>

#include "core/company_options.h"
#include "opening_fixture.h"
#include "stock/opening/opening_entry.h"
#include "support/box_recorder.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::BoxRecorder;
using Result = OpStkEntry::NameResult;

// The order of the members counts, as C++ builds them in the order declared: the company must
// exist before its settings are read, and the document and settings before the entry that works on
// them.
class OpeningEntry : public ::testing::Test {
  protected:
    OpeningFixture f;
    OpStkDocument doc;
    OpStkSettings s = f.settings();
    OpStkEntry entry{doc, s};
};

TEST_F(OpeningEntry, AProductByNameIsFoundInAnyCaseAndTakesTheRateMasterAtTheYearStart) {
    const qint32 id = f.addProduct("Blue Soap", "BS1", "PCS");
    f.year.addRate(id, "2024-04-01", 0, {{"PurRate", 50}, {"MRP", 80}, {"SalRate", 70}});
    // This rate is newer but dated after the year's start on 1 April, so the line must take 50, 80
    // and 70 and none of the 99s.
    f.year.addRate(id, "2024-05-01", 0, {{"PurRate", 99}, {"MRP", 99}, {"SalRate", 99}});
    BoxRecorder boxes;
    ASSERT_EQ(entry.PrdNameEntered(1, "  blue SOAP "), Result::Filled);
    const OpStkLine& l = doc.line(1);
    // The name cell keeps the text as typed, blanks and case included; the product is tied to the
    // line by its id.
    EXPECT_EQ(l.cell(kName), "  blue SOAP ");
    EXPECT_EQ(l.cell(kPrdId), QString::number(id));
    EXPECT_EQ(l.cell(kCode), "BS1");
    EXPECT_EQ(l.cell(kUnit), "PCS");
    // Entry by name writes plain numbers, "1" and "50", while entry by code writes two decimals,
    // as in "28.00". The amount is 1 x 50.
    EXPECT_EQ(l.cell(kQty), "1");
    EXPECT_EQ(l.cell(kRate), "50");
    EXPECT_EQ(l.cell(kAmount), "50");
    EXPECT_EQ(l.cell(kMRP), "80");
    EXPECT_EQ(l.cell(kSaleRate), "70");
    EXPECT_EQ(l.cell(kTaxRate), "0");
    EXPECT_EQ(l.cell(kTaxAmt), "0");
    EXPECT_EQ(l.cell(kTaxType), "");
    EXPECT_EQ(doc.Rows(), 3);  // a new entry row
    EXPECT_EQ(doc.totAmt, "50.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(OpeningEntry, TheSameProductOnAnotherLineIsRefusedOnlyWhenTheCompanyForbidsIt) {
    f.addProduct("Tea", "T1");
    ASSERT_EQ(entry.PrdNameEntered(1, "Tea"), Result::Filled);
    // The option is changed after the entry object was built and must still take effect: '1'
    // forbids the duplicate, '0' allows it.
    f.year.setOption(core::opt::DuplicateOpeningStock, '1');
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(entry.PrdNameEntered(2, "Tea"), Result::Refused);
    EXPECT_EQ(boxes.last().prompt, "This product is already selected!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // A refusal leaves the line untouched.
    EXPECT_TRUE(doc.line(2).cell(kName).isEmpty());
    EXPECT_EQ(entry.PrdNameEntered(1, "Tea"), Result::Filled);  // again on its own line
    f.year.setOption(core::opt::DuplicateOpeningStock, '0');
    EXPECT_EQ(entry.PrdNameEntered(2, "Tea"), Result::Filled);
}

// Declining leaves the document at its two rows. On Yes the product gets an id and the line a
// quantity of 1.00, but the rate stays empty, since a product just added has none.
TEST_F(OpeningEntry, ANameNotInTheMasterIsAddedOnYesAndLeftOnNo) {
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    EXPECT_EQ(entry.PrdNameEntered(1, "Green Tea"), Result::Declined);
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nGreen Tea\n\nDo you want to add in "
              "master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(doc.Rows(), 2);
    boxes.answer(platform::vbYes);
    ASSERT_EQ(entry.PrdNameEntered(1, "Green Tea"), Result::Added);
    EXPECT_GT(doc.line(1).num(kPrdId), 0);
    EXPECT_EQ(doc.line(1).cell(kName), "Green Tea");
    EXPECT_EQ(doc.line(1).cell(kQty), "1.00");
    EXPECT_TRUE(doc.line(1).cell(kRate).isEmpty());
    EXPECT_EQ(doc.Rows(), 3);
}

// The proposed quantity is the minimum level plus the reorder level less the stock: 10 + 20 - 2 =
// 28 for R1. For D1 the sum is 1 + 1 - 5 = -3, and 1.00 is proposed instead.
TEST_F(OpeningEntry, ACodeProposesTheQuantityByStockLevelsWithTheLastPurchaseRate) {
    const qint32 low = f.addProduct("Rice", "R1", "KG", {{"PrdMinLevel", 10}, {"PrdReOrd", 20}});
    const qint32 high = f.addProduct("Dal", "D1", "KG", {{"PrdMinLevel", 1}, {"PrdReOrd", 1}});
    f.year.addOpeningStock(low, 2, 0);
    f.year.addOpeningStock(high, 5, 0);
    f.year.addSale(134, "2024-03-20", low, 1, 42);
    f.year.addSale(134, "2024-04-02", low, 1, 99);  // after the year's first date
    f.year.addRate(low, "2024-04-01", 0, {{"MRP", 60}, {"SalRate", 55}});
    BoxRecorder boxes;
    ASSERT_TRUE(entry.ValOpStkCell(1, kCode, "r1"));
    EXPECT_EQ(doc.line(1).cell(kQty), "28.00");
    EXPECT_EQ(doc.line(1).cell(kRate), "42.00");
    // The amount is 28 x 42, the rate coming from the document of 20 March.
    EXPECT_EQ(doc.line(1).cell(kAmount), "1176.00");
    EXPECT_EQ(doc.line(1).cell(kMRP), "60.00");
    // Entry by code takes the MRP from the rate master but leaves the sale rate empty, although
    // the master has 55; entry by name would fill it.
    EXPECT_TRUE(doc.line(1).cell(kSaleRate).isEmpty());
    ASSERT_TRUE(entry.ValOpStkCell(2, kCode, "D1"));
    EXPECT_EQ(doc.line(2).cell(kQty), "1.00");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(entry.ValOpStkCell(3, kCode, "NONE"));
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(doc.Rows(), 4);
}

TEST_F(OpeningEntry, TheCodeOfAnotherLikeLineAddsOneToItAndTakesTheLineAway) {
    f.addProduct("Salt", "S1");
    BoxRecorder boxes;
    ASSERT_TRUE(entry.ValOpStkCell(1, kCode, "S1"));
    doc.line(1).set(kCode, "S1");
    ASSERT_TRUE(entry.ValOpStkCell(2, kCode, "S1"));
    doc.line(2).set(kCode, "S1");
    ASSERT_EQ(doc.Rows(), 4);
    EXPECT_TRUE(entry.ValOpStkCell(2, kCode, " s1 "));
    EXPECT_TRUE(entry.Merged());
    EXPECT_EQ(doc.Rows(), 3);
    EXPECT_EQ(doc.line(1).cell(kQty), "2.00");
    // Emptying the code of a line removes it; the entry row is only emptied.
    EXPECT_TRUE(entry.ValOpStkCell(1, kCode, ""));
    EXPECT_EQ(doc.Rows(), 2);
    doc.line(1).set(kCode, "X");
    EXPECT_TRUE(entry.ValOpStkCell(1, kCode, ""));
    EXPECT_EQ(doc.Rows(), 2);
    EXPECT_TRUE(doc.line(1).cell(kCode).isEmpty());
}

TEST_F(OpeningEntry, AUnitIsTakenByShortNameInAnyCase) {
    f.addProduct("Oil", "O1", "LTR");
    doc.line(1).set(kPrdId, "1");
    BoxRecorder boxes;
    ASSERT_TRUE(entry.UnitEntered(1, " ltr"));
    EXPECT_EQ(doc.line(1).cell(kUnit), " ltr");
    // unitIdOf finds the unit that addProduct made. It would insert a missing one, so it must not
    // be asked about BOX before the refusal below.
    EXPECT_EQ(doc.line(1).cell(kUnitId), f.unitIdOf("LTR").toString());
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(entry.UnitEntered(1, "BOX"));
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nBOX");
    EXPECT_EQ(boxes.last().title, "Informative message");
}

// Of two rows on the same date the one added later wins, so 12 and not 10; the June row is after
// the date asked for. Before the first row the result is 0.
TEST_F(OpeningEntry, TheMrpIsTheLatestGeneralRowUpToTheDate) {
    const qint32 id = f.addProduct("Jam", "J1");
    f.year.addRate(id, "2024-03-01", 0, {{"MRP", 10}});
    f.year.addRate(id, "2024-03-01", 0, {{"MRP", 12}});
    f.year.addRate(id, "2024-06-01", 0, {{"MRP", 20}});
    EXPECT_EQ(GetGenMRP(QDate(2024, 4, 1), id, 0), 12);
    EXPECT_EQ(GetGenMRP(QDate(2024, 2, 1), id, 0), 0);
}

// The code style must be in the company options before the settings are read, so each case builds
// its own fixture from options() instead of sharing one.
class OpeningStyles : public ::testing::Test {
  protected:
    static QString options(QChar style) {
        QString o(50, QLatin1Char('0'));
        o[5] = style;
        return o;
    }
};

TEST_F(OpeningStyles, Style5TakesAnyCodeAndStyle6FillsFromTheCodedPurchaseLine) {
    {
        // The block closes this company before the one with style 6 is opened.
        OpeningFixture f(options('5'));
        OpStkDocument doc;
        OpStkSettings s = f.settings();
        OpStkEntry entry(doc, s);
        BoxRecorder boxes;
        EXPECT_TRUE(entry.ValOpStkCell(1, kCode, "anything"));
        EXPECT_EQ(doc.line(1).cell(kCode), "anything");
        EXPECT_EQ(doc.Rows(), 2);
    }
    OpeningFixture f(options('6'));
    const qint32 id = f.addProduct("Pen", "P1");
    const qint32 spId = f.year.addDocument(134, "2024-03-01");
    // The line takes its rates, dates and remark from this purchase, but its quantity is 1 and not
    // the 5 bought. The WSRate of 9 is lowered to the purchase rate of 8.
    f.year.addLine(spId, id, 5, 8,
                   {{"RetlCode", "PEN001"},
                    {"MRPRate", 15},
                    {"Qty4", 3},
                    {"WSRate", 9},
                    {"SalesRate", 12},
                    {"PackDate", "2024-01-01"},
                    {"ExpDate", "2026-01-01"},
                    {"DRemark", "blue"}});
    OpStkDocument doc;
    OpStkSettings s = f.settings();
    OpStkEntry entry(doc, s);
    // The code is typed before the name and must survive the fill, replaced neither by the
    // product's P1 nor by the purchase's PEN001.
    doc.line(1).set(kCode, "MAKER1");
    BoxRecorder boxes;
    ASSERT_EQ(entry.PrdNameEntered(1, "Pen"), Result::Filled);
    const OpStkLine& l = doc.line(1);
    EXPECT_EQ(l.cell(kCode), "MAKER1");
    EXPECT_EQ(l.cell(kQty), "1.00");
    EXPECT_EQ(l.cell(kRate), "8.00");
    EXPECT_EQ(l.cell(kAmount), "8.00");
    EXPECT_EQ(l.cell(kMRP), "15.00");
    EXPECT_EQ(l.cell(kWSQty), "3.00");
    EXPECT_EQ(l.cell(kWSRate), "8.00");  // never above the rate
    EXPECT_EQ(l.cell(kSaleRate), "12.00");
    EXPECT_EQ(l.cell(kPackDate), "Jan-2024");
    EXPECT_EQ(l.cell(kExpDate), "Jan-2026");
    EXPECT_EQ(l.cell(kRemark), "blue");
    EXPECT_TRUE(l.cell(kUnit).isEmpty());
    EXPECT_EQ(doc.Rows(), 3);
}

}  // namespace
