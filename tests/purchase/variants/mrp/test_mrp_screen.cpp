// The purchase with MRP screen's frame through its named controls: its
// grid, footer and buttons as its design gives them, the date pickers that
// start at today and keep the dates last shown, the due date moved only by
// its own fields, and the question before a new purchase.

#include <QCheckBox>

#include "core/ui/screen_registry.h"
#include "mrp_screen_fixture.h"
#include "purchase/variants/mrp/register_screens.h"

namespace {

using namespace purchase::variants;
using basic_testing::MrpScreenTest;

// Works the screen through its own controls, then reads back the grid, the boxes and the screen's
// state. openScreen() comes first in each test, as the screen pointer is used from then on. A new
// purchase goes from Idle to New; once saved, its number typed into TxtDocNo and checked by
// TxtDocNo_Validate() brings it up as Shown. Answers to message boxes are handed to boxes before
// the step that asks, because the question comes up inside that click or check.
TEST_F(MrpScreenTest, OpensOnItsTenColumnsWithTheSalesTaxPairAndNoTaxList) {
    openScreen();
    EXPECT_TRUE(boxes.boxes().isEmpty());  // no company setting is asked for
    EXPECT_EQ(screen->objectName(), "FrmPurMRP");
    EXPECT_EQ(screen->windowTitle(), "Purchase");
    EXPECT_EQ(screen->Fg->Cols(), 10);
    // Row 0 holds the headings, so two rows mean a single line, already numbered 1.
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(grid(1, mcSr), "1");
    const char* headings[] = {"Sr.",  "Prod.Code", "Product Name", "Qty",
                              "Unit", "Rate",      "Amount",       "MRP"};
    // The column number indexes headings directly, so mcSr to mcMRP must run from 0 to 7 in this
    // order; a column put between them needs its heading here too.
    for (int col = mcSr; col <= mcMRP; ++col) {
        EXPECT_EQ(grid(0, col).trimmed(), headings[col]) << col;
        EXPECT_GT(screen->Fg->ColWidth(col), 0) << col;
    }
    // Width 0 keeps the two id columns out of sight while they still count among the ten.
    EXPECT_EQ(screen->Fg->ColWidth(mcUnitId), 0);
    EXPECT_EQ(screen->Fg->ColWidth(mcPrdId), 0);
    EXPECT_EQ(screen->CmdSave->text(), "&Save");
    // A single & marks the shortcut letter and && draws a real one: the button reads Save&Print
    // and answers to Alt+A, since Alt+S belongs to Save.
    EXPECT_EQ(screen->CmdsavePrint->text(), "S&ave&&Print");
    EXPECT_EQ(screen->CmdPrintLbl->text(), "Print &Labels");
    EXPECT_TRUE(screen->CboTax->isHidden());
    auto* caption = screen->findChild<QLabel*>("lblSTax");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "S.Tax ");
    for (QWidget* shown : std::initializer_list<QWidget*>{caption, screen->TxtSTaxRate,
                                                          screen->TxtSTaxVal, screen->lblQty})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    // The pickers start at today, not at a date of the form's design.
    for (QDateEdit* picker : {screen->DTPDate, screen->DTPDueDate, screen->DTPGRNDate,
                              screen->DTPOrderDate, screen->DTPBillDate})
        EXPECT_EQ(picker->date(), QDate(2024, 7, 15)) << picker->objectName().toStdString();
}

TEST_F(MrpScreenTest, APartyBillNumberTakesAtMostTwentyCharacters) {
    openScreen();
    startNew();
    screen->TxtBillNo->setFocus();
    // 24 characters are typed one by one; the first 20 stay and the closing 5678 is dropped.
    QTest::keyClicks(screen->TxtBillNo, "INV-2024-000000012345678");
    EXPECT_EQ(screen->TxtBillNo->text(), "INV-2024-00000001234");
}

TEST_F(MrpScreenTest, TheDueDateMovesOnlyWithItsOwnFields) {
    openScreen();
    startNew();
    screen->txtDueDays->clear();
    screen->DTPDueDate->setDate(QDate(2024, 7, 20));
    screen->DTPDate->setDate(QDate(2024, 8, 1));
    screen->DTPDate_Validate();
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 7, 20));
    screen->txtDueDays->setText("30");
    // The 30 days count from the purchase date: 1 August gives 31 August, where counting from the
    // old due date of 20 July would give 19 August.
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 8, 31));
    // A date outside the year is brought to its nearer bound.
    boxes.answer(platform::vbOK);
    screen->DTPDate->setDate(QDate(2025, 5, 3));
    screen->DTPDate_Validate();
    EXPECT_EQ(screen->DTPDate->date(), QDate(2025, 3, 31));
    // Bringing the purchase date back to 31 March does not count the 30 days again, which would
    // have given 30 April 2025.
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 8, 31));
}

TEST_F(MrpScreenTest, NewAfterAShownPurchaseKeepsItsDates) {
    openScreen();
    twoLines();
    screen->DTPDate->setDate(QDate(2024, 6, 1));
    // 28 May differs from today's 15 July and from the purchase date, so a New that reset this
    // picker or copied the other date would show.
    screen->DTPBillDate->setDate(QDate(2024, 5, 28));
    save();
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::Shown);
    screen->CmdCancel->click();
    startNew();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::New);
    EXPECT_EQ(screen->DTPDate->date(), QDate(2024, 6, 1));
    EXPECT_EQ(screen->DTPBillDate->date(), QDate(2024, 5, 28));
}

TEST_F(MrpScreenTest, CancelThenCloseAnsweredYesClosesTheScreen) {
    openScreen();
    startNew();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::New);
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Idle);
    boxes.answer(platform::vbYes);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // The screen is still read after closing, so Close must hide the window and not delete it.
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MrpScreenTest, NoToTheNewPurchaseQuestionPutsBackThePurchaseShown) {
    openScreen();
    // Nothing shown: both boxes empty.
    boxes.answer(platform::vbNo);
    screen->CmdNew->click();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "");
    EXPECT_EQ(screen->TxtDocNo->text(), "");
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Idle);
    EXPECT_FALSE(screen->blnNewDoc);

    // A purchase shown: its prefix and number come back.
    twoLines();
    screen->TxtDocPrefix->setText("MP");
    save();
    // Typed in small letters, the prefix still finds the purchase saved under MP, and the box must
    // read MP again after the No.
    screen->TxtDocPrefix->setText("mp");
    screen->TxtDocNo->setFocus();
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::Shown);
    boxes.answer(platform::vbNo);
    // Only number 1 was saved, so 7 finds no purchase and leads to the question.
    screen->TxtDocNo->setText("7");
    screen->TxtDocNo_Validate();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "MP");
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Shown);

    // Yes starts a purchase under the typed number.
    boxes.answer(platform::vbYes);
    screen->TxtDocNo->setText("7");
    screen->TxtDocNo_Validate();
    EXPECT_EQ(screen->state(), FrmPurMRP::State::New);
    EXPECT_EQ(screen->TxtDocNo->text(), "7");
    // Back to the heading and one line: the two lines of the purchase shown before are gone from
    // the grid.
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_FALSE(screen->CmdNew->isEnabled());
    EXPECT_TRUE(screen->CmdsavePrint->isEnabled());
}

TEST_F(MrpScreenTest, TheScreenIsRegisteredByNameAndOpensAnew) {
    openScreen();
    RegisterPurMRPScreen();
    const core::ScreenEntry* entry = core::FindScreen("FrmPurMRP");
    ASSERT_NE(entry, nullptr);
    // The factory's widget is taken over by this pointer and deleted at the end of the test.
    std::unique_ptr<QWidget> opened(entry->factory({}));
    EXPECT_NE(qobject_cast<FrmPurMRP*>(opened.get()), nullptr);
    // The screen already open must not be handed out again.
    EXPECT_NE(opened.get(), screen.get());
}

}  // namespace
