// The book issue screen driven through its controls: the number cycle, the
// series, the member, the checks, the save, the lines and the delete.

#include <QHeaderView>
#include <QSqlQuery>
#include <QTreeWidget>

#include "book_screen_fixture.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/text_print.h"
#include "printing/print_test_support.h"
#include "stock/lending/register_screens.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using namespace stock::lending;

// The table's name is joined into the statement because a name cannot be bound as a value. The
// result is -1 when no row comes back, which no test expects.
qint64 tableRows(const QString& table) {
    QSqlQuery q;
    db::select(QLatin1String(db::cnYear), QStringLiteral("Select count(*) from ") + table, {}, &q);
    return q.next() ? q.value(0).toLongLong() : -1;
}

TEST_F(BookScreenTest, AFreshPrefixProposesOneAndNoLeavesBothBoxesEmpty) {
    open();
    screen->TxtDocPrefix->setText("LB");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->TxtDocNo->setFocus();
    // The answer is queued before the call, because the box is raised and answered inside it. The
    // other tests keep the same order.
    boxes.answer(platform::vbNo);
    screen->TxtDocNo_Validate();
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    EXPECT_EQ(boxes.last().title, "Question");
    // The style holds buttons, icon and default button in one number, so the icon is taken out
    // before it is compared.
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbQuestion);
    EXPECT_TRUE(screen->TxtDocNo->text().isEmpty());
    EXPECT_TRUE(screen->TxtDocPrefix->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtDocNo)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
    EXPECT_FALSE(screen->NewIss());
}

// Goes the whole way from the typed number to the stored rows. The code typed as m01 finds the
// same member as M01.
TEST_F(BookScreenTest, AnIssueOfTwoBooksIsTypedAndSaved) {
    open();
    begin("LB", "1");
    ASSERT_TRUE(screen->NewIss());
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
    chooseMember("m01");
    EXPECT_EQ(screen->CmbParty->currentText(), "Asha Rao");
    typeLine(1, "B1", 7);
    typeLine(2, "B2", 14);
    EXPECT_EQ(screen->Fg->TextMatrix(1, kColTitle), "Gitanjali");
    // The due date is the issue date plus the days: 1 June and 14 days give 15 June.
    EXPECT_EQ(screen->Fg->TextMatrix(2, kColDueDate), "15/Jun/2024");
    // Two lines are typed, yet row 3 already carries its serial: it is the entry row waiting for
    // the next book.
    EXPECT_EQ(screen->Fg->TextMatrix(3, kColSr), "3");
    screen->txtRmk->setText("holiday");
    screen->CmdSave->click();
    EXPECT_EQ(tableRows("Book1"), 1);
    EXPECT_EQ(tableRows("Book2"), 2);
    EXPECT_EQ(screen->lngTrnId, 0);  // back to idle
    // The prefix outlives the save, so the next issue can go on in the same series.
    EXPECT_EQ(screen->TxtDocPrefix->text(), "LB");
    EXPECT_TRUE(screen->CmdNew->isEnabled());
    EXPECT_FALSE(screen->CmdSave->isEnabled());
}

// The save checks the member first, then that there is a book, then the due dates. Each step below
// mends one refusal in order to reach the next.
TEST_F(BookScreenTest, NewProposesTheNextNumberAndTheChecksStopTheSave) {
    saveNew("LB", "1", {book1});
    open();
    boxes.answer(platform::vbYes);
    screen->CmdNew->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    ASSERT_TRUE(screen->NewIss());
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    chooseMember("M01");
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select at least one product.");
    typeLine(1, "B2", 3);
    boxes.answer(platform::vbOK);
    // Row 2 gets a book but no days, so it has no due date; both the move off the row and the save
    // must stop there.
    typeCell(2, kColCode, "B3");  // Enter moves towards row 3: refused, the row is kept
    EXPECT_EQ(boxes.last().prompt, "Enter Due Date.");
    EXPECT_EQ(screen->Fg->Row(), 2);
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Due Date.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(screen->Fg->Row(), 2);
    // The one header is the issue stored at the start; none of the three refused saves wrote
    // another.
    EXPECT_EQ(tableRows("Book1"), 1);
}

// Walks LB both ways. At either end a box is shown and the number stays as it was, rather than
// going round to the other end.
TEST_F(BookScreenTest, TheSeriesIsWalkedAndSaysWhereItEnds) {
    open();
    screen->TxtDocPrefix->setText("LB");
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    saveNew("LB", "1", {book1});
    saveNew("LB", "2", {book2, book3});
    screen->TxtDocPrefix->setText("LB");
    // With the number empty, the walk upwards starts before the first issue, so the first click
    // shows 1 and not 2.
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    // Issue 2 was saved with two books; the count leaves out the entry row below them.
    EXPECT_EQ(screen->document().LineCount(), 2);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    screen->cmdDown->click();
    // Queued only now, because the step from 2 to 1 raises no box; the next one, from 1, does.
    boxes.answer(platform::vbOK);
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
}

// Code and name are two ways to the same member: a valid name fills in the code, and the member's
// id is kept in the code box's tag, with 0 for none.
TEST_F(BookScreenTest, MembersAreCheckedByCodeAndNameAndShowTheirBooksOut) {
    saveNew("LB", "1", {book1, book2});
    open();
    begin("LB", "2");
    boxes.answer(platform::vbOK);
    screen->TxtParty->setText("S01");
    EXPECT_FALSE(screen->TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_TRUE(boxes.last().title.isEmpty() || boxes.last().title == platform::applicationTitle());
    boxes.answer(platform::vbOK);
    screen->CmbParty->setEditText("Nobody");
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "Name not found!");
    EXPECT_EQ(boxes.last().title, "Search message");
    boxes.answer(platform::vbOK);
    // Sales is not among the names MemberList gives, and it is refused with another box than
    // Nobody, a name that is not found at all.
    screen->CmbParty->setEditText("Sales");
    EXPECT_FALSE(screen->CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this name.");
    screen->CmbParty->setEditText("asha rao");
    ASSERT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(screen->TxtParty->text(), "M01");
    // Three rows are the heading and the two books of issue LB 1, which are still out.
    EXPECT_EQ(screen->fgPend->Rows(), 3);
    EXPECT_EQ(screen->fgPend->TextMatrix(1, 2), "Gitanjali");
    screen->TxtParty->clear();  // an emptied code keeps the member
    EXPECT_TRUE(screen->TxtParty_Validate());
    EXPECT_EQ(platform::Tag(screen->TxtParty).toInt(), member);
    screen->CmbParty->setEditText(QString());  // an emptied name clears both
    EXPECT_TRUE(screen->CmbParty_Validate());
    EXPECT_EQ(platform::Tag(screen->TxtParty).toInt(), 0);
}

// Follows one issue through its states: only looked at, a received line, the entry row, a refused
// code, and a line removed from the middle. Each step starts from the rows the step before it
// left.
TEST_F(BookScreenTest, GridKeysFollowTheLineRules) {
    const qint32 id = saveNew("LB", "1", {book1, book2});
    db::exec(QLatin1String(db::cnYear), "Update Book2 set Rct = '1' where PrdId = ?", {book1});
    open();
    screen->TxtDocPrefix->setText("LB");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->lngTrnId, id);
    at(2, kColCode);
    QTest::keyClick(screen->Fg, Qt::Key_X);  // only looked at: nothing opens
    EXPECT_FALSE(screen->txtGrid->isVisible());
    screen->CmdEdit->click();
    at(1, kColDays);
    // One answer for each of the two keys below; typing a digit and pressing F3 are both refused
    // on the received line.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    QTest::keyClick(screen->Fg, Qt::Key_F3);
    EXPECT_EQ(boxes.boxes().size(), 0 + 2u);
    EXPECT_EQ(boxes.last().prompt, "Can't Modify. This Book is Received");
    // Row 3 is the entry row. Without a book in it, days are refused.
    at(3, kColDays);
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    boxes.answer(platform::vbOK);
    typeCell(3, kColCode, "NOPE");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_TRUE(screen->txtGrid->isVisible());
    // A refused code leaves the editor open with the text in it, so it is closed before the next
    // cell is typed.
    screen->txtGrid->Close();
    boxes.answer(platform::vbOK);  // heading for row 4 without a due date
    typeCell(3, kColCode, "B1");   // a book still out may be lent again
    EXPECT_EQ(screen->Fg->Row(), 3);
    // Blank days count as 0, so the due date is the issue date itself, 1 June.
    typeCell(3, kColDays, QString());
    EXPECT_EQ(screen->Fg->TextMatrix(3, kColDueDate), "01/Jun/2024");
    typeCell(2, kColCode, QString());  // the middle line goes, rows move up
    EXPECT_EQ(screen->document().LineCount(), 2);
    // The rows were B1, B2 and B1 again. With B2 gone the second B1 stands in row 2 with its
    // title, while the serial shown is that of its new row.
    EXPECT_EQ(screen->Fg->TextMatrix(2, kColTitle), "Gitanjali");
    EXPECT_EQ(screen->Fg->TextMatrix(2, kColSr), "2");
}

// The delete is tried twice on the same issue, with its book out and then received. Only the
// second try gets as far as asking whether to delete.
TEST_F(BookScreenTest, AnIssueWithBooksOutIsNotDeleted) {
    saveNew("LB", "1", {book1});
    open();
    screen->TxtDocPrefix->setText("LB");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Books are not received.");
    EXPECT_EQ(tableRows("Book1"), 1);
    db::exec(QLatin1String(db::cnYear), "Update Book2 set Rct = '1'");
    // The update went straight to the database, so the issue is loaded again; the screen would
    // otherwise still hold the line as not received.
    screen->TxtDocNo_Validate();
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    EXPECT_EQ(tableRows("Book1"), 0);
    EXPECT_EQ(tableRows("Book2"), 0);
}

TEST_F(BookScreenTest, CloseAsksWithNoPreselected) {
    open();
    boxes.answer(platform::vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // The style is masked with the flag because it also carries the buttons and the icon. The
    // second button of a Yes and No box is No.
    EXPECT_EQ(boxes.last().style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    EXPECT_TRUE(screen->isVisible());
}

// The responder acts on the list while the click on Search is still running, so it is set
// beforehand and hands its findings out through captured locals.
TEST_F(BookScreenTest, TheSearchListPicksAnIssue) {
    open();
    boxes.answer(platform::vbOK);
    // Starts as true, so the check for false below also proves that the responder ran.
    bool okEnabled = true;
    frmSrchBkIss::Responder::set([&](frmSrchBkIss& list) {
        okEnabled = list.cmdDoc[0]->isEnabled();
        list.cmdDoc[1]->click();
    });
    screen->CmdSearch->click();
    EXPECT_EQ(boxes.last().prompt, "There is no Book Issued.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(screen->lngTrnId, 0);

    saveNew("B", "9", {book1});
    const qint32 ten = saveNew("B", "10", {book2});
    const qint32 first = saveNew("A", "3", {book3});
    // Moves A 3 to the latest date. It is first by number and last by date, so the two orders
    // cannot be mistaken for each other.
    db::exec(QLatin1String(db::cnYear), "Update Book1 set DocDate = '2025-01-05' where Book1Id = ?",
             {first});
    QStringList byNumber, byDate;
    frmSrchBkIss::Responder::set([&](frmSrchBkIss& list) {
        QTreeWidget* tree = list.lvwDoc;
        // Emitting the header's signal stands for a click on the first column, without needing its
        // place on the screen.
        list.lvwDoc->header()->sectionClicked(0);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            byNumber << tree->topLevelItem(i)->text(0);
        list.lvwDoc->header()->sectionClicked(1);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            byDate << tree->topLevelItem(i)->text(0);
        list.cmdDoc[0]->click();  // nothing chosen: the first by prefix and number
    });
    screen->CmdSearch->click();
    // The column sorts as text: B 10 comes before B 9 because 1 sorts before 9.
    EXPECT_EQ(byNumber, (QStringList{"A  3", "B  10", "B  9"}));
    EXPECT_EQ(byDate.last(), "A  3");
    // The list was last sorted by date, with A 3 at the bottom, and still A 3 is picked. The
    // default choice therefore does not follow the order shown.
    EXPECT_EQ(screen->lngTrnId, first);
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    Q_UNUSED(ten);
}

// The entry must not ask for a new instance each time; that is what lets one screen be kept and
// shown again. The pointer is asserted first, as the next line reads through it.
TEST_F(BookScreenTest, TheScreenIsRegisteredToBeKeptOnce) {
    stock::lending::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("FrmBookIss");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

}  // namespace
}  // namespace lending_testing

namespace lending_testing {
namespace {

TEST_F(BookScreenTest, SaveAndPrintPrintsTheIssueBeforeTheScreenIsCleared) {
    ASSERT_TRUE(platform::db::exec(platform::db::cnFrmt,
                                   "INSERT INTO Frmt1 (FrmtId, DocId, FrmtName, TopMargin, "
                                   "BotMargin) VALUES (99, 135, 'Book', 0, 0)"));
    QList<platform::PrinterHandOver> handOvers;
    // Takes the place of the printer: each hand-over is only noted, and an empty result is
    // returned.
    platform::setPrinterHandOver([&](const platform::PrinterHandOver& handOver) {
        handOvers << handOver;
        return platform::HandOverResult{};
    });
    open();
    begin("LB", "1");
    chooseMember("M01");
    typeLine(1, "B3", 7);
    screen->CmdsavePrint->click();
    // The function set above refers to a local list, so it is taken out before that list goes out
    // of scope.
    platform::setPrinterHandOver({});
    const QStringList lines = print_tests::ReadPrintFile(folder.file("BookIss.txt"));
    // Stops the test before the fixed indexes up to 7 are read from a shorter print.
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], "{18}" + QString(49, ' ') + "LB 1");
    EXPECT_TRUE(lines[2].contains("Asha Rao"));
    EXPECT_TRUE(lines[7].contains("Malgudi Days"));
    EXPECT_EQ(handOvers.size(), 1);
    EXPECT_TRUE(screen->TxtParty->text().isEmpty());  // cleared after the print
}

// Days typed over a line's and left open in the cell when Save is clicked:
// the issue is saved with the days the cell shows.
TEST_F(BookScreenTest, DaysLeftOpenInTheirCellAreTheOnesSaved) {
    open();
    begin("LB", "1");
    chooseMember("m01");
    typeLine(1, "B1", 7);
    testing_support::TypeOverLeftOpen(screen->Fg, screen->txtGrid, 1, stock::lending::kColDays,
                                      "30");
    // The mouse is used because click() on a button does not move the focus, and leaving the open
    // cell is part of what is tested.
    testing_support::ClickWithMouse(screen->CmdSave);
    EXPECT_EQ(tableRows("Book1"), 1);
    QSqlQuery q;
    ASSERT_TRUE(db::select(QLatin1String(db::cnYear), "Select DueDays from Book2", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 30);
}

// Days 7 emptied in their editor, and the issue saved with the editor still
// open (Alt+S, a click on Save): the emptied days are taken as Enter takes
// them, and the line is stored with the days the screen shows, never with
// the 7 the cell held under the blank.
TEST_F(BookScreenTest, DaysEmptiedInTheirEditorAreNotSavedAsTheCellHeldThem) {
    enum class Save { AltS, Click };
    for (const Save save : {Save::AltS, Save::Click}) {
        SCOPED_TRACE(save == Save::AltS ? "Alt+S" : "a click on Save");
        open();
        // Both rounds write to the same year, so the second issue needs a number of its own.
        begin("LB", save == Save::AltS ? "1" : "2");
        chooseMember("m01");
        typeLine(1, "B1", 7);
        at(1, kColDays);
        screen->Fg->setFocus();
        // Space opens the editor and Backspace empties it. The two asserts make sure the save
        // starts from an open, blank editor.
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        QTest::keyClick(screen->txtGrid, Qt::Key_Backspace);
        ASSERT_TRUE(screen->txtGrid->isVisible());
        ASSERT_EQ(screen->txtGrid->text(), "");
        // The days the screen shows as the save acts.
        QString shown = "(no save)";
        // A button emits released before clicked, so the text is read before anything connected to
        // clicked can clear the screen. The connection ends with the screen, which is destroyed
        // while the captured text still exists.
        QObject::connect(screen->CmdSave, &QAbstractButton::released, screen.get(), [&] {
            shown = screen->txtGrid->isVisible() ? screen->txtGrid->text()
                                                 : screen->Fg->TextMatrix(1, kColDays);
        });
        const qint64 before = tableRows("Book2");
        if (save == Save::AltS) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);  // the access key clicks when its animation ends
        } else {
            testing_support::ClickWithMouse(screen->CmdSave);
        }
        ASSERT_EQ(tableRows("Book2"), before + 1) << "shown: " << shown.toStdString();
        QSqlQuery q;
        ASSERT_TRUE(db::select(QLatin1String(db::cnYear),
                               "Select DueDays from Book2 where Book2Id = (select max(Book2Id) "
                               "from Book2)",
                               {}, &q));
        ASSERT_TRUE(q.next());
        // A blank reads as 0 here, so a blank cell matches a line stored with 0 days. The assert
        // on the row count has already ruled out that no save took place.
        EXPECT_EQ(q.value(0).toInt(), shown.toInt()) << "shown: " << shown.toStdString();
        EXPECT_NE(q.value(0).toInt(), 7);
        screen.reset();
    }
}

}  // namespace
}  // namespace lending_testing
