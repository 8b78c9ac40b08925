// The purchase voucher screen through its named controls: its grid and
// controls as the basic design gives them, its numbering with the question
// before a new voucher, and the voucher an opener asks for.

#include <QLabel>

#include "purchase/saved_purchase_fixture.h"
#include "voucher_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::AddRow;
using basic_testing::VoucherScreenTest;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;

// Opens the screen before the test adds any voucher, then reads its layout straight from the grid
// and the buttons.
TEST_F(VoucherScreenTest, OpensOnItsOwnGridWithoutCompanySettings) {
    openScreen();
    EXPECT_TRUE(boxes.boxes().isEmpty());  // no tax position is asked for
    EXPECT_EQ(screen->windowTitle(), "Purchase");
    // The 13 columns are the 11 headed ones checked below plus the product id and unit id columns,
    // which stay in the grid at width 0.
    EXPECT_EQ(screen->Fg->Cols(), 13);
    // Row 0 carries the headings, so row 1 is the first line to type into, and it is already
    // numbered 1.
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(grid(1, vcSr), "1");
    const char* headings[] = {"Sr.",       "Prod.Code",  "Product Name", "Bal Stk",
                              "Qty",       "Unit",       "Rate",         "Amount",
                              "Disc Rate", "Disc value", "Tot Amount"};
    // The column constant itself indexes the headings array, so this relies on vcSr being 0 and on
    // the headed columns following each other up to vcTotal. A column added in between needs its
    // heading at the same place.
    for (int col = vcSr; col <= vcTotal; ++col) {
        EXPECT_EQ(grid(0, col).trimmed(), headings[col]) << col;
        EXPECT_GT(screen->Fg->ColWidth(col), 0) << col;
    }
    EXPECT_EQ(screen->Fg->ColWidth(vcPrdId), 0);
    EXPECT_EQ(screen->Fg->ColWidth(vcUnitId), 0);
    EXPECT_EQ(screen->CmdSave->text(), "&Save");
    EXPECT_EQ(screen->CmdsavePrint->text(), "S&ave&&Print");
    // isHidden() tells whether the control itself was hidden, so the result does not depend on the
    // state of its parents.
    for (QWidget* absent :
         std::initializer_list<QWidget*>{screen->CboTax, screen->lblQty, screen->CmdPrintLbl})
        EXPECT_TRUE(absent->isHidden()) << absent->objectName().toStdString();
    EXPECT_FALSE(screen->TxtSTaxRate->isHidden());
    EXPECT_FALSE(screen->TxtSTaxVal->isHidden());
}

TEST_F(VoucherScreenTest, WithoutVouchersNewAsksAndProposesOne) {
    openScreen();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "");
    startNew();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(boxes.last().style, platform::vbQuestion + platform::vbYesNo);
    // The year holds no voucher yet, so the proposed number is 1 and the prefix has nothing to
    // follow.
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_TRUE(screen->blnNewDoc);
    EXPECT_EQ(screen->state(), FrmPur::State::New);
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
    EXPECT_FALSE(screen->CmdNew->isEnabled());
    EXPECT_TRUE(screen->CmdsavePrint->isEnabled());
}

TEST_F(VoucherScreenTest, NoToTheQuestionStartsNothing) {
    openScreen();
    // The answer is set before the click because the question comes up while the click is still
    // being handled.
    boxes.answer(platform::vbNo);
    screen->CmdNew->click();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(screen->TxtDocNo->text(), "");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "");
    EXPECT_FALSE(screen->blnNewDoc);
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
}

TEST_F(VoucherScreenTest, CancelThenCloseAnsweredYesClosesTheScreen) {
    openScreen();
    startNew();
    ASSERT_EQ(screen->state(), FrmPur::State::New);
    // Cancel leads back from New to Idle first. The quit question then belongs to Close, which
    // needs its own Yes.
    screen->CmdCancel->click();
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
    boxes.answer(platform::vbYes);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_FALSE(screen->isVisible());
}

// Several kinds of document share the SP table, told apart by DocId. The voucher has number 4
// under DocId 8, the other row number 9 under DocId 134 with the same prefix, so the next number
// must be 4 + 1 = 5 and not 10.
TEST_F(VoucherScreenTest, TheNumberingFollowsVouchersOnly) {
    openScreen();
    const qint32 prd = product("Soap", "S1");
    savedVoucher("PV", 4, prd);
    AddRow(platform::db::cnYear, "SP", "SPId",
           {{"NewId", newId},
            {"OldId", oldId},
            {"DocId", 134},
            {"DocPref", "PV"},
            {"DocNo", 9},
            {"DocDate", "2024-05-20 00:00:00"}});
    // The rows were added after the screen was built, when its prefix was still empty. Cancel is
    // the step after which the box shows the prefix of the saved voucher.
    screen->CmdCancel->click();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "PV");
    startNew();
    EXPECT_EQ(screen->TxtDocNo->text(), "5");
}

TEST_F(VoucherScreenTest, TheVoucherAskedForShowsAtLoadOnce) {
    open(kTaxInFooter);
    const qint32 prd = product("Soap", "S1");
    const qint32 spId = savedVoucher("PV", 3, prd);
    // The request has to stand in the context before FrmPur is constructed, which is why this test
    // calls open() and builds the screen itself instead of using openScreen().
    core::ctx().lngShowTrnId = spId;
    screen = std::make_unique<FrmPur>();
    // Construction uses the request up by setting it back to 0, so a screen opened later does not
    // show the same voucher again.
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    EXPECT_TRUE(screen->CmdPrint->isEnabled());

    // A free number answered No puts back the voucher shown.
    boxes.answer(platform::vbNo);
    // setText() does not run the validation that leaving the box would, so the test calls it
    // directly. No voucher has number 8, which leads to the question about a new one.
    screen->TxtDocNo->setText("8");
    screen->TxtDocNo_Validate();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "PV");
    EXPECT_FALSE(screen->blnNewDoc);
}

TEST_F(VoucherScreenTest, ANameThatIsNoPartyMayBeAddedAndThenJoinsTheList) {
    openScreen();
    startNew();
    const qint32 sales = supplier("Sales Account", 6);
    // The account gets the code S1 but sits in group 6, so the refusal below comes from its group
    // and not from an unknown code.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Update ActMst set ActUsrCode1 = 'S1' where ActId = ?", {sales});
    screen->TxtParty->setText("S1");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");

    // Another group's account: No empties the party code.
    screen->TxtParty->setText("X");
    screen->CmbParty->setEditText("Sales Account");
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "There is no party with this name.\n Do you want to add new one?");
    EXPECT_EQ(boxes.last().style, platform::vbQuestion + platform::vbYesNo);
    EXPECT_EQ(screen->TxtParty->text(), "");
    EXPECT_FALSE(screen->blnAddingParty);

    // Yes: the account master adds it; leaving the list again takes it.
    screen->CmbParty->setEditText("Mehta Bros");
    boxes.answer(platform::vbYes);
    // Yes still returns false, because the party does not exist yet. The flag blnAddingParty
    // carries the pending addition over to the next validation.
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_TRUE(screen->blnAddingParty);
    // The account is written in capitals while the box still holds "Mehta Bros", so the second
    // validation has to match without regard to case.
    const qint32 mehta = supplier("MEHTA BROS");
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_FALSE(screen->blnAddingParty);
    EXPECT_EQ(screen->PartyId(), mehta);
    // The new party is appended as the last entry of the list rather than sorted in.
    EXPECT_EQ(screen->CmbParty->findData(mehta), screen->CmbParty->count() - 1);
    EXPECT_EQ(screen->CmbParty->itemText(screen->CmbParty->count() - 1), "MEHTA BROS");
    // A window with this name is not owned by the fixture, so it is scheduled for deletion here
    // and does not stay open into later tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmActMst") w->deleteLater();
}

}  // namespace
