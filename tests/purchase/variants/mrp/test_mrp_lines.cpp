// The purchase with MRP screen's lines through its grid: a product placed
// by name, code or search with the supplier's rate and no MRP, the same
// product refused on a second line by every route, the line formulas, the
// MRP typed without touching the totals, the refusals before a cell is
// edited, and the removal of a line.

#include "mrp_screen_fixture.h"
#include "support/figure_texts.h"

namespace {

using namespace purchase::variants;
using basic_testing::MrpScreenTest;

class MrpLinesTest : public MrpScreenTest {
  protected:
    void SetUp() override {
        openScreen();
        // The supplier's rate with an MRP the screen must not take.
        rateRow(shirt, party, "2", {{"PurRate", 80}, {"MRP", 150}});
        startNew();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        chooseParty();
        screen->searchProduct = [this] { return shirt; };
    }
    // The screen opened again, so that its lists hold products added since.
    void reopen() {
        screen = std::make_unique<FrmPurMRP>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
        startNew();
        chooseParty();
    }
    // The shirt placed on the row by the route: "name", "code" or "search".
    void place(int row, const QString& route) {
        if (route == "name") {
            typeName(row, "Cotton Shirt");
        } else if (route == "code") {
            typeCell(row, mcCode, "sh1");
        } else {
            at(row, mcName);
            QTest::keyClick(screen->Fg, Qt::Key_F3);
        }
    }
};

TEST_F(MrpLinesTest, AProductPlacedByAnyRouteTakesTheSuppliersRateAndNoMrp) {
    for (const QString route : {"name", "code", "search"}) {
        SCOPED_TRACE(route.toStdString());
        screen->CmdCancel->click();
        startNew();
        chooseParty();
        place(1, route);
        EXPECT_EQ(grid(1, mcName), "Cotton Shirt");
        EXPECT_EQ(grid(1, mcCode).toUpper(), "SH1");
        EXPECT_DOUBLE_EQ(grid(1, mcQty).toDouble(), 1);
        EXPECT_EQ(grid(1, mcRate), "80.00");
        EXPECT_EQ(grid(1, mcAmount), "80.00");
        EXPECT_EQ(grid(1, mcMRP), "");
        EXPECT_EQ(grid(1, mcUnit), "PCS");
        EXPECT_EQ(grid(1, mcPrdId), QString::number(shirt));
        EXPECT_EQ(screen->Fg->Rows(), 3);
        EXPECT_EQ(grid(2, mcSr), "2");
        EXPECT_EQ(screen->Fg->Col(), route == "name" || route == "search" ? mcQty : mcName);
        EXPECT_EQ(screen->LblGross->text(), "80.00");
        EXPECT_EQ(screen->LblNet->text(), "80.00");
    }
}

TEST_F(MrpLinesTest, TheSameProductCannotStandOnTwoLinesByAnyRoute) {
    place(1, "name");
    for (const QString route : {"name", "code", "search"}) {
        SCOPED_TRACE(route.toStdString());
        boxes.answer(platform::vbOK);
        place(2, route);
        EXPECT_EQ(boxes.last().prompt, "This product is already selected!");
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(grid(2, mcPrdId), "");
        EXPECT_EQ(screen->Fg->Rows(), 3);
        screen->txtGrid->Close();
        screen->cmbPrd->Close();
    }
}

TEST_F(MrpLinesTest, QuantityRateAndAmountFollowEachOtherAndTheMrpLeavesTheTotals) {
    place(1, "name");
    typeCell(1, mcRate, "10");
    typeCell(1, mcQty, "2.5");
    EXPECT_EQ(grid(1, mcQty), "2.5");
    EXPECT_EQ(grid(1, mcAmount), "25.00");
    typeCell(1, mcQty, "3");
    typeCell(1, mcAmount, "100");
    EXPECT_EQ(grid(1, mcRate), "33.33");
    EXPECT_EQ(grid(1, mcAmount), "100.00");
    EXPECT_EQ(screen->LblNet->text(), "100.00");
    typeCell(1, mcMRP, "120");
    EXPECT_EQ(grid(1, mcMRP), "120.00");
    EXPECT_EQ(screen->Fg->Row(), 1);
    EXPECT_EQ(screen->Fg->Col(), mcCode);
    EXPECT_EQ(screen->LblGross->text(), "100.00");
    EXPECT_EQ(screen->LblNet->text(), "100.00");
    // A figure of 0 or less is refused without a box: the editor stays open.
    typeCell(1, mcQty, "-2");
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(grid(1, mcQty), "3");
}

TEST_F(MrpLinesTest, EachRefusalBeforeAnEditHasItsBoxAndOpensNoEditor) {
    struct Case {
        std::function<void()> prepare;
        int col;
        QString prompt, title;
    };
    const QList<Case> cases{
        {[] {}, mcQty, "Please select the product first.", "Validation message"},
        {[this] { screen->document().line(1).set(purchase::kQty, "0"); }, mcRate,
         "Quantity can not be zero.", "Validation Message"},
        // A product without a rate of its own: amount 0.00.
        {[this] { typeName(1, "Lux Soap"); }, mcMRP, "Amount can not be zero.",
         "Validation Message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        reopen();
        if (c.col == mcRate) place(1, "name");
        c.prepare();
        boxes.answer(platform::vbOK);
        at(1, c.col);
        QTest::keyClick(screen->Fg, Qt::Key_5);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_FALSE(screen->txtGrid->isVisible());
    }
    // The unit follows the product and takes no key.
    at(1, mcUnit);
    QTest::keyClick(screen->Fg, Qt::Key_A);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_FALSE(screen->cmbUnit->isVisible());
    typeCell(1, mcRate, "5");
    EXPECT_EQ(grid(1, mcAmount), "5.00");
}

TEST_F(MrpLinesTest, UnknownCodesAndNamesKeepTheirEditorOpen) {
    boxes.answer(platform::vbOK);
    typeCell(1, mcCode, "ZZ9");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(screen->txtGrid->isVisible());
    screen->txtGrid->Close();
    boxes.answer(platform::vbOK);
    typeName(1, "Silk Saree");
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nSilk Saree");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(screen->cmbPrd->isVisible());
    EXPECT_EQ(grid(1, mcPrdId), "");
}

TEST_F(MrpLinesTest, ANameWithAnApostropheChosenFromTheListIsFoundByItsExactName) {
    const qint32 jacks = product("Jack's Tea", "JT1");
    reopen();
    at(1, mcName);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    screen->cmbPrd->setCurrentIndex(screen->cmbPrd->findText("Jack's Tea"));
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    EXPECT_EQ(grid(1, mcPrdId), QString::number(jacks));
    EXPECT_EQ(grid(1, mcName), "Jack's Tea");
}

TEST_F(MrpLinesTest, ALineLeftWithoutAnAmountTakesTheCursorBack) {
    place(1, "name");
    screen->document().line(1).set(purchase::kAmount, "0.00");
    at(1, mcQty);
    boxes.answer(platform::vbOK);
    at(2, mcQty);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(screen->Fg->Row(), 1);
}

TEST_F(MrpLinesTest, DeleteWithYesOnLineTwoOfFourRenumbersTheRest) {
    const qint32 oil = product("Mustard Oil", "MO1");
    const qint32 rice = product("Basmati Rice", "BR1");
    reopen();
    int row = 1;
    for (const char* name : {"Cotton Shirt", "Lux Soap", "Mustard Oil", "Basmati Rice"}) {
        typeName(row, name);
        typeCell(row++, mcRate, "10");
    }
    ASSERT_EQ(screen->LblGross->text(), "40.00");
    boxes.answer(platform::vbYes);
    at(2, mcName);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    EXPECT_EQ(screen->Fg->Rows(), 5);
    EXPECT_EQ(grid(2, mcPrdId), QString::number(oil));
    EXPECT_EQ(grid(3, mcPrdId), QString::number(rice));
    EXPECT_EQ(grid(2, mcSr), "2");
    EXPECT_EQ(grid(3, mcSr), "3");
    EXPECT_EQ(grid(4, mcSr), "4");
    EXPECT_EQ(screen->LblGross->text(), "30.00");
    // No keeps the line.
    boxes.answer(platform::vbNo);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    EXPECT_EQ(screen->Fg->Rows(), 5);
}

// Each refused text, typed or pasted into the quantity, rate and MRP: its
// box, the editor open on it, the purchase as it was; a figure read whole
// is saved as the grid shows it.
TEST_F(MrpLinesTest, AFigureIsReadWholeOrRefused) {
    line(1, "Cotton Shirt", "3", "80", "120");
    const QString net = screen->LblNet->text();
    for (const bool pasted : {false, true})
        for (const int col : {int(mcQty), int(mcRate), int(mcMRP)})
            for (const testing_support::FigureText& t : testing_support::RefusedFigureTexts()) {
                SCOPED_TRACE(t.text.toStdString() + " in " + std::to_string(col));
                testing_support::BoxRecorder refusal;
                refusal.answer(platform::vbOK);
                if (pasted)
                    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, col, t.text);
                else
                    typeCell(1, col, t.text);
                testing_support::ExpectRefusedInEditor(refusal, t, screen->txtGrid);
                EXPECT_EQ(grid(1, mcQty), "3");
                EXPECT_EQ(screen->LblNet->text(), net);
            }
    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, mcQty, "1,000");
    EXPECT_EQ(grid(1, mcQty), "1000");
    const qint32 spId = save();
    EXPECT_EQ(
        valueOf(platform::db::cnYear, "Select Qty from SPDet where SPId = ? and SrNo = 1", {spId})
            .toDouble(),
        1000);
}

}  // namespace
