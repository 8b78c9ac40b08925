// The partners' profit shares: the list of capital accounts, the total that
// must make 100, the save nested in a caller's transaction or on its own,
// and a failed write undone.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "masters/accounts/FrmProfitShrDist.h"
#include "opening_balances_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"

namespace {

using namespace opening_balances_testing;
using account_masters::FrmProfitShrDist;
using testing_support::BoxRecorder;

// The grid column that holds the share; column 1 holds the partner's name.
constexpr int kShare = 2;
const char* const kNotHundred = "Please make total of all profit share as 100";

class ProfitShares : public OpeningBalancesTest {
  protected:
    // Takes at most 3, the number of names listed. Call it before open, so that the accounts exist
    // when the screen fills its grid.
    void addPartners(int count) {
        const QStringList names{"Arun Partner", "Bela Partner", "Chetan Partner"};
        for (int i = 0; i < count; ++i) partners << companies.addAccount(newId, names[i], 1);
    }
    // Replaces any earlier screen. typeShare uses the screen without a check, so this has to run
    // first.
    FrmProfitShrDist& open() {
        screen = std::make_unique<FrmProfitShrDist>();
        screen->show();
        return *screen;
    }
    // Works through the keys a user would press: Space opens the editor on the cell, the old text
    // is cleared, and Return puts the new text into the grid. Return also moves the grid to the
    // next row.
    void typeShare(int row, const QString& share) {
        screen->Fg->setRow(row);
        screen->Fg->setCol(kShare);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->txtGrid->clear();
        QTest::keyClicks(screen->txtGrid, share);
        QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    }
    // Every ActExt row as "ActExtId:ActId:CapShare:Message:Ext1:Ext2:Ext3:Ext4".
    static QStringList actExt() {
        QSqlQuery q;
        EXPECT_TRUE(
            Succeeded(db::select(db::cnMst, "Select * from ActExt order by ActExtId", {}, &q)));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            // The cells are read by position, so the helper depends on the column order of ActExt.
            // A Null reads as empty text, the same as an empty string.
            for (int c = 0; c < 8; ++c) cells << q.value(c).toString();
            rows << cells.join(':');
        }
        return rows;
    }

    BoxRecorder boxes;
    std::unique_ptr<FrmProfitShrDist> screen;
    QList<qint32> partners;
};

TEST_F(ProfitShares, SharesThatMakeHundredAreSavedAndAZeroShareKeepsItsRow) {
    addPartners(3);
    FrmProfitShrDist& s = open();
    EXPECT_EQ(s.windowTitle(), "Profit Share Distribution");
    // A heading row, three partners and one empty row.
    EXPECT_EQ(s.Fg->Rows(), 5);
    EXPECT_EQ(s.Fg->TextMatrix(1, 1), "Arun Partner");
    EXPECT_EQ(s.Fg->TextMatrix(1, kShare), "0.00");
    typeShare(1, "60");
    typeShare(2, "40");
    // Return in row 2 has moved the grid on to row 3.
    EXPECT_EQ(s.Fg->Row(), 3);
    EXPECT_EQ(s.LblNet->text(), "100.00");
    s.CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(s.isVisible());
    // The third partner was never typed in and is saved with share 0, so each listed partner has a
    // row. New ids count up from 1 in the order of the list.
    EXPECT_EQ(actExt(), QStringList({QString("1:%1:60::0:0::").arg(partners[0]),
                                     QString("2:%1:40::0:0::").arg(partners[1]),
                                     QString("3:%1:0::0:0::").arg(partners[2])}));
}

TEST_F(ProfitShares, ATotalOtherThanHundredIsRefusedOnSaveAndClose) {
    addPartners(3);
    FrmProfitShrDist& s = open();
    // Three times 33.33 is 99.99. Being short by 0.01 is enough to be refused, so thirds have to
    // be entered as, say, 33.33, 33.33 and 33.34.
    for (int row : {1, 2, 3}) typeShare(row, "33.33");
    EXPECT_EQ(s.LblNet->text(), "99.99");
    // One answer for each of the two clicks that follow.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    s.CmdSave->click();
    s.CmdClose->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    for (const platform::BoxRequest& box : boxes.boxes()) {
        EXPECT_EQ(box.prompt, kNotHundred);
        EXPECT_EQ(box.title, "Validation message");
    }
    // The Close button is refused in the same way as Save and leaves the window open.
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(actExt().isEmpty());
}

TEST_F(ProfitShares, NoPartnersShowsOnlyTheEmptyRowAndClosingTheWindowTellsButWritesNothing) {
    FrmProfitShrDist& s = open();
    EXPECT_EQ(s.Fg->Rows(), 2);
    EXPECT_EQ(s.LblNet->text(), "0.00");
    boxes.answer(platform::vbOK);
    // Closing the window itself differs from the Close button: the same message is shown, but the
    // window does go away.
    s.close();
    EXPECT_EQ(boxes.last().prompt, kNotHundred);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(actExt().isEmpty());
}

TEST_F(ProfitShares, AnExistingRowKeepsItsIdAndHasItsExtensionsReset) {
    addPartners(2);
    // Gives the second partner a row with id 7 and every extension filled, so that the reset can
    // be seen.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnMst, "Insert into ActExt values (7, ?, 10, 'old', 5, 6, 'x', 'y')", {partners[1]})));
    FrmProfitShrDist& s = open();
    EXPECT_EQ(s.Fg->TextMatrix(2, kShare), "10.00");
    typeShare(1, "75");
    typeShare(2, "25");
    s.CmdSave->click();
    // The second partner keeps id 7, with the message and the extensions back at their empty
    // values. The first partner had no row and takes the next id after the highest, 8.
    EXPECT_EQ(actExt(), QStringList({QString("7:%1:25::0:0::").arg(partners[1]),
                                     QString("8:%1:75::0:0::").arg(partners[0])}));
}

TEST_F(ProfitShares, NestedInACallersTransactionTheCallerDecides) {
    addPartners(2);
    const QList<account_masters::PartnerShare> shares{{partners[0], "", 50}, {partners[1], "", 50}};
    {
        // The inner block ends this transaction's life before another one is opened on the same
        // connection.
        db::Transaction caller(db::cnMst);
        ASSERT_TRUE(Succeeded(caller.begun()));
        ASSERT_TRUE(Succeeded(account_masters::SavePartnerShares(shares)));
        caller.rollback();
    }
    // The save had reported success, but inside a caller's transaction that is not final: the
    // caller's rollback takes the shares with it.
    EXPECT_TRUE(actExt().isEmpty());
    db::Transaction caller(db::cnMst);
    ASSERT_TRUE(Succeeded(account_masters::SavePartnerShares(shares)));
    ASSERT_TRUE(Succeeded(caller.commit()));
    EXPECT_EQ(actExt().size(), 2);
}

TEST_F(ProfitShares, AFailedWriteUndoesItsSharesKeepsTheCallersWorkAndSaysSo) {
    addPartners(2);
    // The second partner's row is the one refused, so the first partner's is already written when
    // the failure comes. The id is joined into the text because SQLite does not allow bound
    // parameters inside a trigger.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Create Trigger NoSecond Before Insert on ActExt When "
                                   "NEW.ActId = " +
                                       QString::number(partners[1]) +
                                       " Begin Select Raise(Abort, 'refused'); End")));
    FrmProfitShrDist& s = open();
    typeShare(1, "50");
    typeShare(2, "50");
    db::Transaction caller(db::cnMst);
    // A change of the caller's own, made before the save, which has to outlive the failure.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnMst, "Update ActMst set Mstts = 7 where ActId = ?", {partners[0]})));
    boxes.answer(platform::vbOK);
    s.CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving profit share): "));
    EXPECT_TRUE(s.isVisible());
    // The commit must still work, so the failed save may undo its own rows but must not end the
    // caller's transaction.
    ASSERT_TRUE(Succeeded(caller.commit()));
    EXPECT_TRUE(actExt().isEmpty());
    EXPECT_EQ(scalar(db::cnMst, "Select Mstts from ActMst where ActId = ?", {partners[0]}).toInt(),
              7);
}

}  // namespace
