// The opening-balance screen driven through its controls: a new year, entry
// by code and by name with their refusals, removing rows, the totals and the
// difference, the save and its failure, and closing with changes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "masters/accounts/FrmOpenBal.h"
#include "opening_balances_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"

namespace {

using namespace opening_balances_testing;
using account_masters::FrmOpenBal;
using testing_support::BoxRecorder;

// Columns of the grid. Column 0 holds the row number and row 0 the headings, so entries start at
// row 1. kActId stays empty while a row has no account.
enum Col { kCode = 1, kName = 2, kAmount = 3, kDrCr = 4, kRemark = 5, kActId = 6 };

class OpenBalScreen : public OpeningBalancesTest {
  protected:
    void SetUp() override {
        OpeningBalancesTest::SetUp();
        // The year, location and status are set before a test opens the screen.
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().intLocId = 1;
        core::ctx().strSttsId = "1";
        shop = companies.addAccount(newId, "Shop Rent", 8);
        setCode(shop, "RENT");
    }
    void TearDown() override {
        // Deleted before the base fixture is torn down. The pointer is null if a test opened no
        // screen, which delete accepts.
        delete screen;
        OpeningBalancesTest::TearDown();
    }
    FrmOpenBal& open() {
        // To be called once in a test, after any rows the screen should load have been stored.
        screen = new FrmOpenBal;
        screen->show();
        return *screen;
    }
    // Types into the text editor of a cell and presses Enter.
    void typeCell(int row, int col, const QString& text) {
        screen->Fg->setRow(row);
        screen->Fg->setCol(col);
        // Space opens the editor on the current cell, so row and column must be set first. The
        // text already there is cleared before typing, and Enter hands the new text to the grid;
        // an empty text is how a test clears a cell.
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->txtGrid->clear();
        QTest::keyClicks(screen->txtGrid, text);
        QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    }
    void typeName(int row, const QString& text) {
        screen->Fg->setRow(row);
        screen->Fg->setCol(kName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbAct->setEditText(text);
        QTest::keyClick(screen->cmbAct, Qt::Key_Return);
    }
    void pickSide(int row, const QString& side) {
        screen->Fg->setRow(row);
        screen->Fg->setCol(kDrCr);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbDrCr->setEditText(side);
        QTest::keyClick(screen->cmbDrCr, Qt::Key_Return);
    }
    void enterLine(int row, const QString& code, const QString& amount, const QString& side) {
        // The account has to come first: the grid refuses an amount or a side on a row without
        // one.
        typeCell(row, kCode, code);
        typeCell(row, kAmount, amount);
        pickSide(row, side);
    }
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < screen->Fg->Rows(); ++row)
            texts << screen->Fg->TextMatrix(row, col);
        return texts;
    }

    BoxRecorder boxes;
    FrmOpenBal* screen = nullptr;
    qint32 shop = 0;
};

TEST_F(OpenBalScreen, ANewYearShowsOneEmptyRowAndCreatesTheSpecialAccounts) {
    FrmOpenBal& s = open();
    EXPECT_EQ(s.windowTitle(), "Account Opening Balance");
    // The heading row and one empty entry row.
    EXPECT_EQ(s.Fg->Rows(), 2);
    EXPECT_EQ(s.Fg->TextMatrix(1, 0), "1");
    EXPECT_EQ(s.lblDrTotal->text(), "0.00");
    EXPECT_EQ(s.lblCrTotal->text(), "0.00");
    EXPECT_EQ(s.lblOpDiff->text(), "0.00 Dr");
    EXPECT_EQ(s.lblOpDiffAct->text(), "Opening Balance Difference");
    // Account 13 takes the opening difference and 14 the value of the opening stock, as the saved
    // rows in the tests below show.
    EXPECT_EQ(scalar(db::cnMst, "Select count(*) from ActMst where ActId in (13, 14)").toInt(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(OpenBalScreen, EnteredBalancesShowTheDifferenceAndSaveIt) {
    FrmOpenBal& s = open();
    // The code is found whatever its case: "kir" brings Kiran Stores.
    enterLine(1, "kir", "50", "Dr");
    typeCell(2, kCode, "MEH");
    // The name is also matched without regard to case, and the cell keeps it as typed. The third,
    // empty row appears by itself once the second has an account.
    typeName(2, "mehta agencies");
    typeCell(2, kAmount, "100");
    pickSide(2, "Cr");
    s.txtOpStkVal->setText("80");
    EXPECT_EQ(column(kName), QStringList({"Kiran Stores", "mehta agencies", ""}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.lblDrTotal->text(), "50.00");
    EXPECT_EQ(s.lblCrTotal->text(), "100.00");
    // The stock value counts as a debit though it is not in the debit total: 50 + 80 - 100 leaves
    // 30 too much on the debit side, so the difference is 30 credit.
    EXPECT_EQ(s.lblOpDiff->text(), "30.00 Cr");
    // Worth 4 x 5 = 20, unlike the 80 typed in the box. The save must store 80 for account 14 and
    // write the 20 worked out from stock to the settings.
    addOpStk(4, 5);
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Records Saved.");
    // Credits are stored as negative amounts. With the difference the rows balance: 50 - 100 - 30
    // + 80 = 0.
    EXPECT_EQ(opBalRows(), QStringList({QString("%1:50:").arg(kiran),
                                        QString("%1:-100:").arg(mehta), "13:-30:", "14:80:"}));
    EXPECT_EQ(scalar(db::cnSet, "Select OpStkValBS from StkSet").toDouble(), 20);
}

TEST_F(OpenBalScreen, UnknownCodeOrNameIsRefusedAndNothingIsStored) {
    FrmOpenBal& s = open();
    boxes.answer(platform::vbOK);
    typeCell(1, kCode, "NOPE");
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // The editor stays open on a wrong code so that it can be corrected; the test closes it before
    // it moves to the name.
    EXPECT_TRUE(s.txtGrid->isVisible());
    s.txtGrid->Close();
    boxes.answer(platform::vbOK);
    typeName(1, "Nobody");
    EXPECT_EQ(boxes.last().prompt, "The following Account not found in master.\nNobody");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // Neither refusal may leave an account id behind or add a further row.
    EXPECT_EQ(column(kActId), QStringList({""}));
    EXPECT_EQ(s.Fg->Rows(), 2);
}

TEST_F(OpenBalScreen, TypingBeyondTheAccountOfARowWithoutAccountIsRefused) {
    FrmOpenBal& s = open();
    for (int col : {kAmount, kDrCr, kRemark}) {
        SCOPED_TRACE(col);
        boxes.answer(platform::vbOK);
        s.Fg->setRow(1);
        s.Fg->setCol(col);
        // A digit is used instead of Space, since typing straight into a cell must be refused as
        // well. The side column is included, so neither editor may open.
        QTest::keyClick(s.Fg, Qt::Key_5);
        EXPECT_EQ(boxes.last().prompt, "Please select the Account first.");
        EXPECT_FALSE(s.txtGrid->isVisible());
        EXPECT_FALSE(s.cmbDrCr->isVisible());
    }
}

TEST_F(OpenBalScreen, ClearingAMiddleRowsAccountRemovesTheRowAndTheLastIsOnlyEmptied) {
    FrmOpenBal& s = open();
    enterLine(1, "KIR", "10", "Dr");
    enterLine(2, "MEH", "20", "Cr");
    enterLine(3, "RENT", "30", "Dr");
    // Clearing the code of row 2 removes the whole row: the rows below move up, the numbers close
    // the gap and its 20 leaves the credit total.
    typeCell(2, kCode, "");
    EXPECT_EQ(column(kName), QStringList({"Kiran Stores", "Shop Rent", ""}));
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.lblCrTotal->text(), "0.00");
    // Clearing the name has the same effect as clearing the code, here on the first row.
    typeName(1, "");
    EXPECT_EQ(column(kName), QStringList({"Shop Rent", ""}));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    // Row 2 is now the empty last row. It must stay, as it is where the next entry goes, so the
    // count remains the heading plus two.
    typeCell(2, kCode, "");
    EXPECT_EQ(s.Fg->Rows(), 3);
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    // Only Shop Rent is left, with a difference of -30 to balance it. The removed accounts and a
    // stock value of 0 leave no rows.
    EXPECT_EQ(opBalRows(), QStringList({QString("%1:30:").arg(shop), "13:-30:"}));
}

TEST_F(OpenBalScreen, AnEmptiedRemarkKeepsItsTextAndSavedRowsLoadBack) {
    // Stored before the screen opens, so the rows shown come from the database.
    ASSERT_TRUE(
        Succeeded(account_masters::SaveOpBal(scope, {line(mehta, 75, true, "advance")}, 25)));
    FrmOpenBal& s = open();
    EXPECT_EQ(column(kCode), QStringList({"meh", ""}));
    EXPECT_EQ(column(kAmount), QStringList({"75.00", ""}));
    EXPECT_EQ(column(kDrCr), QStringList({"Cr", ""}));
    EXPECT_EQ(s.txtOpStkVal->text(), "25.00");
    // 75 credit less 25 of stock leaves 50 to be made up on the debit side.
    EXPECT_EQ(s.lblOpDiff->text(), "50.00 Dr");
    // Enter on an emptied remark does not clear it: the earlier text stays in the cell.
    typeCell(1, kRemark, "");
    EXPECT_EQ(s.Fg->TextMatrix(1, kRemark), "advance");
}

TEST_F(OpenBalScreen, ClosingWithChangesAsksAndCancelKeepsTheScreen) {
    FrmOpenBal& s = open();
    enterLine(1, "KIR", "10", "Dr");
    boxes.answer(platform::vbCancel);
    // Cancel must neither save nor close, so the entry is still there for the second attempt,
    // where Yes does both.
    s.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Do you want to save the changes?");
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(opBalRows().isEmpty());
    boxes.answer(platform::vbYes);
    s.CmdClose->click();
    EXPECT_FALSE(s.isVisible());
    // The balance of Kiran Stores and the difference that offsets it.
    EXPECT_EQ(opBalRows().size(), 2);
}

TEST_F(OpenBalScreen, TheOpeningStockValueEntersTheDifferenceButIsNoChangeToSave) {
    addOpStk(3, 12.5);
    // 3 x 12.5 = 37.50. As the only debit it needs an equal credit as the difference.
    FrmOpenBal& s = open();
    s.cmdGetStkVal->click();
    EXPECT_EQ(s.txtOpStkVal->text(), "37.50");
    EXPECT_EQ(s.lblOpDiff->text(), "37.50 Cr");
    // No answer is queued, because fetching the stock value alone must not bring up the question
    // about changes.
    s.CmdClose->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(s.isVisible());
}

// The stock value box shows a figure to the paisa in plain digits, loaded or
// worked out, and a save of it unchanged stores the same figure.
TEST_F(OpenBalScreen, TheStockValueShowsToThePaisaAndAnUnchangedSaveKeepsIt) {
    const auto savedStock = [this] {
        return scalar(db::cnYear, "Select OpAmt from OpBal where ActId = 14").toDouble();
    };
    ASSERT_TRUE(Succeeded(account_masters::SaveOpBal(scope, {}, 12345678.9)));
    FrmOpenBal& s = open();
    // Qt's default of six significant digits would show 1.23457e+07 here, and saving that text
    // back would change the amount.
    EXPECT_EQ(s.txtOpStkVal->text(), "12345678.90");
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    // Compared exactly: the text with two decimals has to read back as the very same number.
    EXPECT_EQ(savedStock(), 12345678.9);
    addOpStk(1, 99999999999);
    s.cmdGetStkVal->click();
    EXPECT_EQ(s.txtOpStkVal->text(), "99999999999.00");
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Records Saved.");
    EXPECT_EQ(savedStock(), 99999999999.0);
}

TEST_F(OpenBalScreen, AFailedSaveRollsBackAndSaysSo) {
    FrmOpenBal& s = open();
    // Stored while the screen is already open and so not shown in it. This is the earlier state
    // that the failed save has to bring back.
    ASSERT_TRUE(Succeeded(account_masters::SaveOpBal(scope, {line(kiran, 5, false)}, 0)));
    const QStringList before = opBalRows();
    enterLine(1, "MEH", "10", "Cr");
    // Created after the save above, which needs a difference row itself. Only account 13 is
    // refused, so the entry of 10 is accepted and the save fails at its balancing row.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create Trigger NoDiff Before Insert on OpBal When "
                                   "NEW.ActId = 13 Begin Select Raise(Abort, 'refused'); End")));
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving): "));
    EXPECT_TRUE(boxes.last().prompt.endsWith("\r\rPlease save this bill after some time."));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(opBalRows(), before);
    // The entry stays on the screen after the failure, so the user can save again without typing
    // it anew.
    EXPECT_EQ(s.Fg->TextMatrix(1, kName), "Mehta Agencies");
}

}  // namespace
