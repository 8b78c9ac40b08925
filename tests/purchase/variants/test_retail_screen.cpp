// The retail purchase screen through its named controls: its tax position,
// headings and states, its header, its lines typed into the grid and its
// footer.

#include "retail_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::RetailScreenTest;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;

TEST_F(RetailScreenTest, WithoutATaxPositionItSaysWhereToSetItAndStillOpens) {
    // The box comes up while the screen opens, so its answer has to be queued before openScreen.
    boxes.answer(platform::vbOK);
    openScreen(0);
    EXPECT_EQ(boxes.last().prompt,
              "You had not defined where you want tax, in footer or in products.Please go the "
              "menu 'Utilities\\Entry Form Settings' and select 'Discount options'");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->intTaxPos, 0);
    // The two rows are the heading and one empty line, already numbered 1.
    EXPECT_EQ(screen->Fg->Cols(), 19);
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(grid(1, 0), "1");
}

TEST_F(RetailScreenTest, TheTaxPositionChoosesLineOrFooterTax) {
    openScreen(kTaxInFooter);
    // The unused tax columns get width 0 and stay in the grid, so the column numbers are the same
    // for both tax positions. The product id column is hidden in the same way.
    for (int col : {rcTaxType, rcTaxRate, rcTaxVal, rcPrdId})
        EXPECT_EQ(screen->Fg->ColWidth(col), 0);
    // isHidden asks whether the box itself was hidden, whatever the state of the window around it.
    EXPECT_FALSE(screen->TxtSTaxRate->isHidden());
    EXPECT_FALSE(screen->CboTax->isHidden());
}

TEST_F(RetailScreenTest, WithTaxInTheLinesTheFooterTaxIsHiddenAfterEveryReset) {
    openScreen(kTaxInLines);
    for (int col : {rcTaxType, rcTaxRate, rcTaxVal}) EXPECT_GT(screen->Fg->ColWidth(col), 0);
    EXPECT_TRUE(screen->TxtSTaxRate->isHidden());
    // Starting and cancelling a purchase both reset the footer. A reset that showed all its boxes
    // again would bring the tax back, so the check is repeated after them.
    startNew();
    screen->CmdCancel->click();
    EXPECT_TRUE(screen->TxtSTaxVal->isHidden());
    EXPECT_TRUE(screen->CboTax->isHidden());
}

TEST_F(RetailScreenTest, CodeStyleFiveRenamesTheCodeAndSaleRateHeadings) {
    openScreen(kTaxInFooter, 5);
    EXPECT_EQ(grid(0, rcCode), "Retl.Code");
    EXPECT_EQ(grid(0, rcSaleRate), "Sale Rate");
    // The heading is trimmed because blanks around its text do not matter here.
    EXPECT_EQ(grid(0, rcName).trimmed(), "Product Name");
}

TEST_F(RetailScreenTest, CloseAnsweredNoKeepsTheDocument) {
    openScreen(kTaxInFooter);
    startNew();
    boxes.answer(platform::vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // vbDefaultButton2 makes No the default, so a hasty Enter does not close the screen.
    EXPECT_EQ(boxes.last().style,
              platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::New);
}

TEST_F(RetailScreenTest, CancelThenCloseAnsweredYesClosesTheScreen) {
    openScreen(kTaxInFooter);
    startNew();
    screen->CmdCancel->click();
    // Cancel drops the purchase but not the screen. Closing asks its question even when no
    // purchase is open.
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Idle);
    EXPECT_FALSE(screen->blnNewDoc);
    boxes.answer(platform::vbYes);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(RetailScreenTest, ANewPrefixStartsAtOneAndSmallLettersShareTheSeries) {
    openScreen(kTaxInFooter);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "");  // no purchase in the year
    screen->TxtDocPrefix->setText("Z");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    // Purchase A/4 is written straight into the year's table, so the screen learns of it only when
    // it reads again; the cancel below makes it do so.
    AddRow(platform::db::cnYear, "SP", "SPId",
           {{"NewId", newId},
            {"OldId", oldId},
            {"DocId", 134},
            {"DocPref", "A"},
            {"DocNo", 4},
            {"DocDate", "2024-05-01 00:00:00"}});
    screen->CmdCancel->click();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "A");  // the latest purchase's
    // Blank and small letter are ignored: " a" continues series A, whose last number is 4, so the
    // next is 5.
    screen->TxtDocPrefix->setText(" a");
    startNew();
    EXPECT_EQ(screen->TxtDocNo->text(), "5");
    EXPECT_TRUE(screen->blnNewDoc);
    EXPECT_FALSE(screen->TxtDocPrefix->isEnabled());
    EXPECT_TRUE(screen->CmdsavePrint->isEnabled());
}

TEST_F(RetailScreenTest, TheApostropheKeyDoesNothingInPrefixAndParty) {
    openScreen(kTaxInFooter);
    startNew();
    // Starting a purchase locks the prefix box, and a disabled box takes no keys, so it is enabled
    // again for this check.
    screen->TxtDocPrefix->setEnabled(true);
    for (QWidget* box :
         std::initializer_list<QWidget*>{screen->TxtDocPrefix, screen->TxtParty, screen->CmbParty})
        QTest::keyClicks(box, "d'x");
    // Only the apostrophe is dropped: the letters on both sides of it arrive, giving "dx".
    EXPECT_EQ(screen->TxtDocPrefix->text(), "dx");
    EXPECT_EQ(screen->TxtParty->text(), "dx");
    EXPECT_EQ(screen->CmbParty->currentText(), "dx");
}

TEST_F(RetailScreenTest, DueDaysAndDueDateFollowEachOther) {
    openScreen(kTaxInFooter);
    startNew();
    // The purchase is dated 1 June 2024, so 30 days lead to 1 July. The other way round, 16 July
    // is 45 days after 1 June.
    screen->txtDueDays->setText("30");
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 7, 1));
    screen->DTPDueDate->setDate(QDate(2024, 7, 16));
    EXPECT_EQ(screen->txtDueDays->text(), "45");
    // A new purchase date keeps the days and moves the due date: 10 June plus 45 days is 25 July.
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    screen->DTPDate_Validate();
    EXPECT_EQ(screen->txtDueDays->text(), "45");
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 7, 25));
}

TEST_F(RetailScreenTest, OnlyAPartyLikeAccountIsTheSupplier) {
    openScreen(kTaxInFooter);
    startNew();
    const qint32 gupta = supplier("Gupta Traders");
    const qint32 sales = supplier("Sales Account", 6);
    // Each account gets the code G followed by its id, so both can be looked up by a code that
    // exists.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Update ActMst set ActUsrCode1 = 'G' || ActId where ActId in (?, ?)",
                         {gupta, sales});
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    // The code belongs to the sales account, which exists, but it is refused because that account
    // cannot be a party.
    screen->TxtParty->setText(QStringLiteral("G%1").arg(sales));
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    screen->CmbParty->setEditText("Sales Account");
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this name.");
    // A name with no account at all gets another message than the name of an account that is not a
    // party.
    screen->CmbParty->setEditText("Nobody");
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no account with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");

    // The name is found in small letters too, and the code box and PartyId are filled from the
    // account.
    screen->CmbParty->setEditText("gupta traders");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), QStringLiteral("G%1").arg(gupta));
    EXPECT_EQ(screen->PartyId(), gupta);
    // An empty name passes the check and clears both code and id. A missing party is refused only
    // when the purchase is saved.
    screen->CmbParty->setEditText("");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), "");
    EXPECT_EQ(screen->PartyId(), 0);
}

}  // namespace
