// The book receipt screen driven through its controls: the member, the
// listed books, the marks and remarks, the save and the registration.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "receipt_fixture.h"
#include "stock/lending/FrmBookRec.h"
#include "stock/lending/register_screens.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"
#include "support/own_words.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;

// Opens the screen over the three books the base fixture has issued. Tests work through the
// controls and check the grid, and choose the member again after a save to see what was stored.
class RecScreenTest : public ReceiptTest {
  protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        // Made after the base set-up, so that the loans are stored before the screen can ask for
        // them.
        screen = std::make_unique<FrmBookRec>();
        screen->show();
        // Focus moves between widgets only in the active window, and the remark test depends on
        // such a move.
        QApplication::setActiveWindow(screen.get());
    }
    void TearDown() override {
        // Closed before the base tear-down, in the reverse order of the set-up.
        screen.reset();
        ReceiptTest::TearDown();
    }
    // Setting the text does not by itself check the name, so the validation that leaving the box
    // would bring is called directly.
    void chooseByName(const QString& name) {
        screen->CmbParty->setEditText(name);
        screen->CmbParty_Validate();
    }
    QStringList column(int col) {
        QStringList cells;
        // Row 0 holds the headings, so the cells start at row 1.
        for (int row = 1; row < screen->Fg->Rows(); ++row)
            cells << screen->Fg->TextMatrix(row, col);
        return cells;
    }
    // Sends the keys to the grid itself, after making the cell current, as a mark is typed without
    // opening an editor.
    void key(int row, int col, const QString& text) {
        testing_support::MakeCurrent(screen->Fg, row, col);
        QTest::keyClicks(screen->Fg, text);
    }

    testing_support::BoxRecorder boxes;
    std::unique_ptr<FrmBookRec> screen;
};

TEST_F(RecScreenTest, AMemberByNameListsTheBooksWithTheirOverDaysFollowingTheDate) {
    // The name is found whatever the case of its letters, and the member's code is filled in from
    // it.
    chooseByName("asha rao");
    EXPECT_EQ(screen->TxtParty->text(), "M01");
    EXPECT_EQ(column(kRecTitle), (QStringList{"Gitanjali", "Godan", "Malgudi Days"}));
    EXPECT_EQ(column(kRecOverDays), (QStringList{"5", "0", "-4"}));
    EXPECT_EQ(column(kRecDueDate).value(0), "05/Jun/2024");
    EXPECT_EQ(screen->lblQty->text(), "3");
    EXPECT_TRUE(screen->CmdSave->isEnabled());
    // The new date refreshes the over days of the listed rows; the member is not chosen again.
    screen->DTPDate->setDate(QDate(2024, 6, 11));
    EXPECT_EQ(column(kRecOverDays), (QStringList{"6", "1", "-3"}));
}

TEST_F(RecScreenTest, MembersRefusedOrWithoutBooksAreTold) {
    // One answer for each of the three refusals: an unknown name, a code that is no member's and a
    // member with nothing out.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    chooseByName("Nobody");
    EXPECT_EQ(boxes.last().prompt, "Name not found!");
    EXPECT_EQ(boxes.last().title, "Search message");
    screen->TxtParty->setText("S01");
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    // This name is found, but with no books listed there is nothing to save, so both save buttons
    // stay disabled.
    chooseByName("Cash");
    EXPECT_EQ(boxes.last().prompt, "No Books to return");
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    EXPECT_FALSE(screen->CmdsavePrint->isEnabled());
}

TEST_F(RecScreenTest, KeysMarkTheReceiveCellAndTheCountFollowsTheYesRows) {
    chooseByName("Asha Rao");
    key(1, kRecReceive, "y");
    key(2, kRecReceive, "0");
    // The third row was never marked and stays empty, which is different from No; neither is
    // counted.
    EXPECT_EQ(column(kRecReceive), (QStringList{"Yes", "No", ""}));
    EXPECT_EQ(screen->lblRecQty->text(), "1");
    boxes.answer(platform::vbOK);
    key(1, kRecReceive, "x");
    EXPECT_EQ(boxes.last().title, "Help message.");
    // A refused key leaves the earlier mark as it was and only shows the help.
    EXPECT_EQ(screen->Fg->TextMatrix(1, kRecReceive), "Yes");
    key(1, kRecTitle, "z");  // read-only column
    EXPECT_EQ(screen->Fg->TextMatrix(1, kRecTitle), "Gitanjali");
}

TEST_F(RecScreenTest, SaveKeepsTheRemarkOfTheYesLineAndClearsTheScreen) {
    chooseByName("Asha Rao");
    key(1, kRecReceive, "Y");
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, kRecRemark, "late");
    EXPECT_EQ(screen->Fg->TextMatrix(1, kRecRemark), "late");
    // After the remark is entered the current column is kRecCode.
    EXPECT_EQ(screen->Fg->Col(), kRecCode);
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());  // no box confirms the save
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    EXPECT_TRUE(screen->TxtParty->text().isEmpty());
    // Choosing the member again lists from the database, where the received book is no longer
    // open.
    chooseByName("Asha Rao");
    EXPECT_EQ(column(kRecTitle), (QStringList{"Godan", "Malgudi Days"}));
}

TEST_F(RecScreenTest, SaveAndPrintWithoutPrintSettingsSavesTheMarksAllTheSame) {
    chooseByName("Asha Rao");
    key(2, kRecReceive, "1");
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    // The save comes before the print, so missing print settings stop only the print; the listing
    // below shows that Godan has been received.
    EXPECT_EQ(boxes.last().prompt, "Please define settings of bill printing.");
    EXPECT_FALSE(QFileInfo::exists(folder.file("BookRec.txt")));
    chooseByName("Asha Rao");
    EXPECT_EQ(column(kRecTitle), (QStringList{"Gitanjali", "Malgudi Days"}));
}

TEST_F(RecScreenTest, AFailedSaveIsToldAndKeepsTheMarks) {
    chooseByName("Asha Rao");
    key(1, kRecReceive, "y");
    key(3, kRecReceive, "y");
    // Only the update of row 3 fails, its id taken from the grid. Row 1 is marked as well, so the
    // failed save concerns more than one line.
    ASSERT_TRUE(db::exec(QLatin1String(db::cnYear),
                         QStringLiteral("Create temp trigger failRec before update on Book2 "
                                        "when new.Book2Id = %1 begin select raise(abort, "
                                        "'disk full'); end")
                             .arg(screen->Fg->TextMatrix(3, kRecBook2Id))));
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    db::exec(QLatin1String(db::cnYear), QStringLiteral("Drop trigger failRec"));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk full"));
    // The grid is not cleared as after a good save: the marks stay and the button is enabled, so
    // the user can try again without marking anew.
    EXPECT_EQ(column(kRecReceive), (QStringList{"Yes", "", "Yes"}));
    EXPECT_TRUE(screen->CmdSave->isEnabled());
}

TEST_F(RecScreenTest, ADateOfReceiptOutsideTheYearIsBroughtInside) {
    boxes.answer(platform::vbOK);
    screen->DTPDate->setDate(QDate(2025, 5, 1));
    // The latest date taken is 31 March 2025, so 1 May is moved back to it. Setting the corrected
    // date must not raise a second box, hence the count of 1.
    EXPECT_EQ(screen->DTPDate->date(), QDate(2025, 3, 31));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(RecScreenTest, ARemarkLeftWithoutEnterIsNotKept) {
    chooseByName("Asha Rao");
    testing_support::MakeCurrent(screen->Fg, 2, kRecRemark);
    screen->Fg->setFocus();
    // The first letter opens the editor over the cell, so there is typed text to lose when the
    // focus goes.
    QTest::keyClick(screen->Fg, Qt::Key_A);
    ASSERT_TRUE(screen->txtGrid->isVisible());
    screen->txtGrid->setFocus();
    screen->TxtParty->setFocus();  // the mouse elsewhere
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(screen->Fg->TextMatrix(2, kRecRemark), "");
    // Grid row 2 is books[1], as the grid has a heading row and the list counts from 0. The
    // dropped text must not have reached the receipt either.
    EXPECT_TRUE(screen->document().books[1].remark.isEmpty());
}

TEST_F(RecScreenTest, TheScreenIsRegisteredByName) {
    // Registration is called here so that the lookup by name does not depend on another test
    // having run first.
    stock::lending::RegisterScreens();
    EXPECT_NE(core::FindScreen("FrmBookRec"), nullptr);
}

}  // namespace
}  // namespace lending_testing
