// Figures typed or pasted into the purchase voucher's lines and footer
// boxes: a text is read whole or refused with its box, and the voucher
// saved keeps what the screen shows.

#include <gtest/gtest.h>

#include "support/figure_texts.h"
#include "voucher_save_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherSaveTest;
using testing_support::FigureText;

using VoucherFigures = VoucherSaveTest;

// Each refused text, typed or pasted into the quantity and the rate: its
// box, the editor open on it, the line and the totals as they were.
TEST_F(VoucherFigures, ARefusedTextLeavesTheLineAsItWas) {
    typeVoucher();
    for (const bool pasted : {false, true})
        for (const int col : {int(vcQty), int(vcRate)})
            for (const FigureText& t : testing_support::RefusedFigureTexts()) {
                SCOPED_TRACE(t.text.toStdString() + " in " + std::to_string(col));
                boxes.clear();
                boxes.answer(platform::vbOK);
                if (pasted)
                    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, col, t.text);
                else
                    typeCell(1, col, t.text);
                testing_support::ExpectRefusedInEditor(boxes, t, screen->txtGrid);
                EXPECT_EQ(grid(1, vcQty), "4");
                EXPECT_EQ(screen->LblNet->text(), "90.00");
            }
    boxes.clear();
    boxes.answer(platform::vbOK);
    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, vcQty, "99999999999");
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
    screen->txtGrid->Close();
    EXPECT_EQ(screen->LblNet->text(), "90.00");
}

// A footer box pasted counts as typed there; the save reads every box
// whole and refuses a text it cannot read, or a minus, with its box.
TEST_F(VoucherFigures, TheFooterBoxesAreReadWholeBeforeTheSave) {
    definition(discAct, taxAct, addAct, lessAct);
    typeVoucher();
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    for (const FigureText& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        screen->TxtAOVal->setFocus();
        screen->TxtAOVal->selectAll();
        testing_support::PasteInto(screen->TxtAOVal, t.text);
        boxes.clear();
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, t.box);
        EXPECT_FALSE(screen->blnSaved);
        EXPECT_EQ(value("Select count(*) from SP").toInt(), 0);
    }
    screen->TxtAOVal->selectAll();
    testing_support::PasteInto(screen->TxtAOVal, "1,000");
    EXPECT_EQ(screen->LblNet->text(), "1090.00");
    boxes.clear();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(value("Select AddOthVal from SP").toDouble(), 1000);
    EXPECT_EQ(value("Select DocAmt from File1").toDouble(), 1090);
}

// A quantity read whole is the one the grid shows and the voucher keeps.
TEST_F(VoucherFigures, TheSavedVoucherKeepsTheQuantityShown) {
    typeVoucher();
    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, vcQty, "1,000");
    EXPECT_EQ(grid(1, vcQty), "1000");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(value("Select Qty from SPDet").toDouble(), 1000);
    EXPECT_EQ(value("Select DocAmt from File1").toDouble(), 22500);
}

// A quantity typed into the line's cell and not yet taken by Enter when Save
// is pressed by its access key (the focus stays in the cell): the voucher
// saved keeps the quantity the cell shows; a text it refuses stops the save.
TEST_F(VoucherFigures, AQuantityStillInItsCellIsTakenOrRefusedBySave) {
    typeVoucher();
    screen->show();
    screen->Fg->setFocus();
    screen->Fg->setRow(1);
    screen->Fg->setCol(vcQty);
    QTest::keyClick(screen->Fg, Qt::Key_7);
    ASSERT_TRUE(screen->txtGrid->isVisible());
    screen->txtGrid->setText("7x");
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(value("Select count(*) from SP").toInt(), 0);
    screen->txtGrid->setText("7");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(value("Select Qty from SPDet").toDouble(), 7);
}

}  // namespace
