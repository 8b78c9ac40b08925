// The retail purchase screen's code column: products by product code, the
// supplier's retail codes of the company's code rows under style 5 with a
// repeated scan counted on the line above, a new retail code taken with
// Yes, and an emptied code.

#include "purchase/variants/code_entry.h"
#include "retail_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::RetailScreenTest;
using purchase_testing::AddRow;

// openCodes has to run before retailCode, because it creates the products whose ids the code rows
// refer to. The code rows may follow startNew, since a code is looked up only when it is scanned.
class RetailCodeTest : public RetailScreenTest {
  protected:
    // Style 5 makes a scan search the RtlCd rows, while style 0 makes it search the product codes.
    // Both products get a past purchase at rate 10, so a line showing 12.00 must have taken its
    // rate from a code row.
    void openCodes(int codeStyle) {
        openScreen(kTaxInFooter, codeStyle);
        soap = product("Lux Soap", "LX1");
        shirt = product("Cotton Shirt", "SH1");
        for (qint32 prdId : {soap, shirt}) addHistory(prdId, "2024-04-01", {{"PurRate", 10}});
        startNew();
    }
    // The sale rate is set one below the MRP, so an MRP of 18 gives 17. The three rates of a row
    // then differ, and a value landing in the wrong column shows up.
    void retailCode(qint16 company, const QString& code, qint32 prdId, double rate, double mrp) {
        AddRow(platform::db::cnMst, "RtlCd", "RtlCdId",
               {{"NewId", company},
                {"RtlCode", code},
                {"PrdId", prdId},
                {"PurRate", rate},
                {"MRPRate", mrp},
                {"SalRate", mrp - 1}});
    }
    void scan(int row, const QString& code) { typeCell(row, rcCode, code); }
    qint32 soap = 0, shirt = 0;
};

TEST_F(RetailCodeTest, ARetailCodeTakesTheCompanysLatestRatesAndARepeatedScanCountsOnTheLine) {
    openCodes(5);
    retailCode(newId, "AB1", soap, 10, 15);
    retailCode(newId, "ab1 ", soap, 12, 18);       // the latest row of the code
    // Added last, so a lookup that took the newest row without looking at the company would return
    // the shirt at 99.
    retailCode(newId + 1, "AB1", shirt, 99, 199);  // another company's
    // The stored code has a trailing blank and the scanned one a leading blank in small letters;
    // neither case nor outer blanks may matter.
    scan(1, " ab1");
    EXPECT_EQ(grid(1, rcPrdId), QString::number(soap));
    EXPECT_EQ(grid(1, rcName), "Lux Soap");
    EXPECT_EQ(grid(1, rcQty), "1");
    EXPECT_EQ(grid(1, rcRate), "12.00");
    EXPECT_EQ(grid(1, rcMRP), "18.00");
    EXPECT_EQ(grid(1, rcSaleRate), "17.00");
    // Three rows are the heading, the line just filled and a new empty entry row, where the cursor
    // waits for the next scan.
    ASSERT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->Fg->Row(), 2);
    scan(2, "AB1");
    EXPECT_EQ(grid(1, rcQty), "2");
    EXPECT_EQ(grid(1, rcAmount), "24.00");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(grid(2, rcCode), "");
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->LblNet->text(), "24.00");
}

TEST_F(RetailCodeTest, ACodeTypedOnALaterLineCountsAboveAndTheEditedLineGoes) {
    openCodes(5);
    retailCode(newId, "AB1", soap, 10, 15);
    retailCode(newId, "CD2", shirt, 50, 70);
    scan(1, "AB1");
    scan(2, "CD2");
    scan(2, "ab1");
    EXPECT_EQ(grid(1, rcQty), "2");
    ASSERT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(grid(2, rcPrdId), "");
}

TEST_F(RetailCodeTest, OnlyLinesAboveCountARepeatedCode) {
    openCodes(5);
    retailCode(newId, "AB1", soap, 10, 15);
    retailCode(newId, "CD2", shirt, 50, 70);
    scan(1, "CD2");
    scan(2, "AB1");
    scan(1, "AB1");  // the line below holding it is not counted
    EXPECT_EQ(grid(1, rcPrdId), QString::number(soap));
    EXPECT_EQ(grid(1, rcQty), "1");
    EXPECT_EQ(grid(2, rcQty), "1");
}

TEST_F(RetailCodeTest, ANewRetailCodeIsAskedForAndTakenWithYes) {
    openCodes(5);
    // The answer is queued before the scan because the question comes up while the scan is still
    // being handled.
    boxes.answer(platform::vbNo);
    scan(1, "NEW9");
    EXPECT_EQ(boxes.last().prompt,
              "There is no product with this code.\r\rDo you want to add new information?");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(screen->txtGrid->isVisible());
    // After No the editor stays open over the cell, so it is closed before the same code is typed
    // again.
    screen->txtGrid->Close();
    boxes.answer(platform::vbYes);
    scan(1, "NEW9");
    // No code row exists to give rates, so the line starts with one piece at rate zero and keeps
    // the code as typed.
    EXPECT_EQ(grid(1, rcQty), "1.00");
    EXPECT_EQ(grid(1, rcRate), "0.00");
    EXPECT_EQ(grid(1, rcCode), "NEW9");
}

TEST_F(RetailCodeTest, AProductCodeFindsTheProductAndAnUnknownOneKeepsTheEditor) {
    openCodes(0);
    scan(1, " lx1 ");
    EXPECT_EQ(grid(1, rcPrdId), QString::number(soap));
    EXPECT_EQ(grid(1, rcQty), "1");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    boxes.answer(platform::vbOK);
    // With product codes there is no offer to add a new one: the box is only acknowledged, the
    // editor stays open and the entry row gets no product.
    scan(2, "ZZ9");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(grid(2, rcPrdId), "");
}

TEST_F(RetailCodeTest, AnEmptiedCodeRemovesASavedLineButOnlyClearsTheEntryRow) {
    openCodes(0);
    scan(1, "LX1");
    scan(2, "SH1");
    // A detail id marks the line as already stored. Removing such a line must record the id in
    // arrDelDetIds, so that the save knows which stored row to drop.
    screen->document().line(1).set(purchase::kDetId, "41");
    scan(1, "");
    EXPECT_EQ(grid(1, rcPrdId), QString::number(shirt));
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->document().arrDelDetIds, QList<qint32>{41});
    // Row 2 is now the entry row and has no product. Text is put straight into it to show that
    // emptying its code wipes the row's cells but keeps the row itself.
    screen->document().line(2).set(purchase::kCode, "X");
    screen->document().line(2).set(purchase::kName, "typed");
    scan(2, "");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(grid(2, rcCode), "");
    EXPECT_EQ(grid(2, rcName), "");
}

}  // namespace
