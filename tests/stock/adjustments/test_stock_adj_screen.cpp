// The excess and shortage screens driven offscreen: a document typed and
// saved, the checks, show, walk, edit and delete under the password, close,
// print, and the grid's rules at the keyboard.

#include <gtest/gtest.h>

#include "app/wiring.h"
#include "stock_adj_screen_fixture.h"

namespace {

using namespace stkadj_testing;

using ScreenCycle = StkAdjScreenTest;

// Follows one typed line from rate lookup to stored rows. The purchase rate of 12.5 dates from
// before the document's date, so the code alone fills the rate, 4 pieces give 50.00, and an amount
// typed over that works the rate back.
TEST_F(ScreenCycle, TypedDocumentIsSavedUnderItsPrefixAsTyped) {
    f.addRate(pen, "2024-04-01", 0, {{"PurRate", 12.5}});
    startNew(ExcessKind(), QStringLiteral("ex "));
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    screen->DTPDate->setDate(QDate(2024, 6, 1));
    typeInto(1, cCode, QStringLiteral("PEN"));
    EXPECT_EQ(screen->Fg->TextMatrix(1, cName), "PEN");
    EXPECT_EQ(screen->Fg->TextMatrix(1, cRate), "12.5");
    // Three rows are the header, the filled line and a new entry row, which already carries serial
    // 2.
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->Fg->TextMatrix(2, cSr), "2");
    typeInto(1, cQty, QStringLiteral("4"));
    EXPECT_EQ(screen->Fg->TextMatrix(1, cAmount), "50.00");
    // An amount typed by hand wins over the rate: 45 / 4 = 11.25, and that is the rate the save
    // must store.
    typeInto(1, cAmount, QStringLiteral("45"));
    EXPECT_EQ(screen->Fg->TextMatrix(1, cRate), "11.25");
    testing_support::BoxRecorder boxes;
    // The answer is queued before the click because the message box opens inside the click and has
    // to be answered there.
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    // The stored prefix keeps the case and the trailing space as typed, and 83 is the document
    // type the excess screen saves under.
    EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = 1 and DocPrefix = 'ex ' and DocNo "
                        "= 1 and DocId = 83 and DocDate = '2024-06-01'"),
              1);
    EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id = 1 and Qty = 4 and Rate = 11.25"),
              1);
    // After a save lngTemp holds the id of the stored row, while the screen no longer counts as a
    // new entry.
    EXPECT_EQ(screen->lngTemp, 1);
    EXPECT_FALSE(screen->NewEntry());
    // The screen proposes the prefix again and the next number follows it.
    EXPECT_EQ(screen->TxtDocPrefix->text(), "ex ");
    // The validation is called directly, as leaving the box would do. Number 1 is now used under
    // this prefix, so 2 is proposed.
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
}

// Takes the two refusals in turn, first a document without lines and then one with a zero quantity
// in its last line. After both, the screen must still hold a new entry and the year's table must
// be empty.
TEST_F(ScreenCycle, ChecksRefuseAndWriteNothing) {
    startNew(ExcessKind());
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt, "Please select at least one product.");
    // A refused save must also stop the print that would follow it.
    EXPECT_TRUE(printsSeen().isEmpty());
    // The zero stands in the third line so that the cursor check below can tell the offending row
    // from the first one. Pen appearing twice brings no message of its own.
    screen->document() = linesOf({{pen, 1, 1}, {ink, 2, 1}, {pen, 0, 1}});
    screen->ShowLines();
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The cursor is put on the line at fault, row 3, since row 0 is the header.
    EXPECT_EQ(screen->Fg->Row(), 3);
    EXPECT_TRUE(screen->NewEntry());
    EXPECT_EQ(yearCount("select count(*) from SF1"), 0);
}

TEST_F(ScreenCycle, SaveAndPrintHandsTheSavedDocumentToThePrintDialog) {
    startNew(ShortageKind());
    screen->document() = linesOf({{pen, 3, 1}});
    screen->ShowLines();
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    ASSERT_EQ(printsSeen().size(), 1);
    // 82 is the shortage screen's document type, against 83 on the excess screen, and the document
    // passed is the id the save has just given.
    EXPECT_EQ(printsSeen()[0].docId, 82);
    EXPECT_EQ(printsSeen()[0].document, 1);
}

// A number another counter took meanwhile: the document goes under the next
// one, shown while "Record Saved." is open, with no other message.
TEST_F(ScreenCycle, NumberTakenMeanwhileSavesUnderTheNextShown) {
    startNew(ExcessKind());
    ASSERT_EQ(screen->TxtDocNo->text(), "1");
    // Stores number 1 straight into the database after the screen has proposed it, so the number
    // on the screen is already taken when Save is clicked.
    saved(ExcessKind(), "A", 1, {{ink, 1, 1}});
    screen->document() = linesOf({{pen, 2, 1}});
    screen->ShowLines();
    QString shownNumber;
    testing_support::BoxRecorder boxes;
    // The number is read while the box is open. A read after the click would only tell what the
    // screen shows once the box is closed.
    boxes.whileNextBoxIsOpen([&] { shownNumber = screen->TxtDocNo->text(); })
        .answer(platform::vbOK);
    screen->CmdSave->click();
    // Exactly one box may appear, so the change from 1 to 2 is made without a question or warning.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    EXPECT_EQ(shownNumber, "2");
    // The row found by the id the screen kept must be the one numbered 2, not the row stored from
    // outside.
    EXPECT_EQ(
        yearCount("select count(*) from SF1 where DocNo = 2 and SF1Id = ?", {screen->lngTemp}), 1);
}

TEST_F(ScreenCycle, FreeNumberAsksAndNoPutsTheShownDocumentBack) {
    saved(ExcessKind(), "A", 1, {{pen, 1, 1}});
    open(ExcessKind());
    EXPECT_EQ(screen->TxtDocPrefix->text(), "A");
    // The prefix is typed in lower case and still finds the document saved under "A".
    show("a", 1);
    EXPECT_EQ(screen->lngSF1Id, 1);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    testing_support::BoxRecorder boxes;
    // Number 5 is free under "A", so the screen asks whether to start a new record. After No it
    // must return to document 1 rather than stay on the number typed.
    boxes.answer(platform::vbNo);
    show("A", 5);
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new record?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_FALSE(screen->NewEntry());
    // An empty number clears the screen and proposes the last prefix again.
    screen->TxtDocPrefix->setText("Z");
    screen->TxtDocNo->clear();
    screen->TxtDocNo_Validate();
    // The "Z" typed before is dropped in favour of the last prefix, and the grid is back to its
    // header and one entry row.
    EXPECT_EQ(screen->TxtDocPrefix->text(), "A");
    EXPECT_EQ(screen->Fg->Rows(), 2);
}

TEST_F(ScreenCycle, WalkSaysNoRecordsThenStepsAndStopsAtTheEnds) {
    open(ExcessKind());
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // With nothing stored the walk has nowhere to go, so it reports this instead of moving.
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Record");
    for (int n = 1; n <= 3; ++n) saved(ExcessKind(), "A", n, {{pen, 1, 1}});
    // A shortage document under the same prefix with a higher number. The excess walk must not
    // reach it, which is why number 3 is still reported as the last below.
    saved(ShortageKind(), "A", 9, {{pen, 1, 1}});
    screen->TxtDocPrefix->setText("A");
    screen->TxtDocNo->setText("77");  // no such document: the walk starts at the first
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    // Two more steps lead from 1 to 3, the highest excess number.
    screen->cmdUp->click();
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    boxes.answer(platform::vbOK);
    // A step past the end gives a message and leaves document 3 on the screen.
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last record of the series");
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    // Two steps back reach 1, and the third is refused at the other end in the same way.
    screen->cmdDown->click();
    screen->cmdDown->click();
    boxes.answer(platform::vbOK);
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First record of the series");
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
}

// Both screens ask the password before Edit and Delete, and each asks its
// own delete question.
TEST_F(ScreenCycle, EditAndDeleteAskThePasswordOnBothScreens) {
    for (const StkAdjKind* kind : {&ExcessKind(), &ShortageKind()}) {
        SCOPED_TRACE(kind->screenName);
        // Two lines are saved so that the edit, which leaves one, shows whether the old rows are
        // replaced or merely added to.
        const qint32 id = saved(*kind, "P", 1, {{pen, 2, 1}, {ink, 1, 1}});
        int asked = 0;
        // Answers the password prompt from inside its own run and counts how often it opens. The
        // counter starts at zero for each kind.
        login::frmEdtDelPass::setResponder([&asked](login::frmEdtDelPass& prompt) {
            ++asked;
            prompt.txtPassword->setText(QStringLiteral("secret"));
            prompt.cmdOK->click();
        });
        open(*kind);
        show("P", 1);
        // A shown document's grid takes no key.
        screen->Fg->setFocus();
        screen->Fg->setRow(1);
        screen->Fg->setCol(cQty);
        // On an editable grid a digit would open the cell editor, so an editor that stays hidden
        // shows that the grid is locked.
        QTest::keyClick(screen->Fg, '7');
        EXPECT_FALSE(screen->txtGrid->isVisible());
        screen->CmdEdit->click();
        EXPECT_EQ(asked, 1);
        // The number box is locked during an edit, so the document cannot be moved to another
        // number.
        EXPECT_FALSE(screen->TxtDocNo->isEnabled());
        screen->document() = linesOf({{ink, 6, 2}});
        screen->ShowLines();
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id = ?", {id}), 1);
        // The query returns the number itself here, not a count: the edited document is still
        // number 1 under its old id.
        EXPECT_EQ(yearCount("select DocNo from SF1 where SF1Id = ?", {id}), 1);
        // The document is shown again after the save, so that Delete acts on a shown document.
        show("P", 1);
        boxes.answer(platform::vbYes);
        screen->CmdDelete->click();
        // The count rises from 1 to 2 with Delete, so the save in between asked for no password.
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(boxes.last().prompt, QLatin1String(kind->deleteQuestion));
        EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = ?", {id}), 0);
        // The lines must go together with their header, or they would be left without a document.
        EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id = ?", {id}), 0);
    }
}

TEST_F(ScreenCycle, EditOfADocumentDeletedElsewhereIsRefused) {
    const qint32 id = saved(ExcessKind(), "A", 1, {{pen, 1, 1}});
    open(ExcessKind());
    show("A", 1);
    screen->CmdEdit->click();
    // The document is removed behind the screen's back, after Edit was granted and before Save.
    ASSERT_TRUE(DelStkAdj(id));
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    // The refused save must not bring the document back as a new row.
    EXPECT_EQ(yearCount("select count(*) from SF1"), 0);
    // Save stays enabled, so the screen has not left its editing state.
    EXPECT_TRUE(screen->CmdSave->isEnabled());
}

TEST_F(ScreenCycle, CloseAsksOnTheExcessScreenOnly) {
    open(ExcessKind());
    testing_support::BoxRecorder boxes;
    // No must keep the excess screen open. The shortage screen has no answer queued for it because
    // it closes without a question.
    boxes.answer(platform::vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(screen->isVisible());
    open(ShortageKind());
    screen->CmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    // Still one box in total, the one from the excess screen.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(ScreenCycle, PrintHandsTheShownDocument) {
    saved(ExcessKind(), "A", 1, {{pen, 1, 1}});
    // Two documents are stored and the second is shown, so passing the first one's id would be
    // noticed.
    const qint32 second = saved(ExcessKind(), "A", 2, {{pen, 1, 1}});
    open(ExcessKind());
    show("A", 2);
    screen->CmdPrint->click();
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].docId, 83);
    EXPECT_EQ(printsSeen()[0].document, second);
}

// A drill-down shows a document of the excess screen's own kind only; the
// shortage screen does not read it.
TEST_F(ScreenCycle, DrillDownShowsOnlyAnExcessDocument) {
    const qint32 excess = saved(ExcessKind(), "A", 1, {{pen, 1, 1}});
    const qint32 shortage = saved(ShortageKind(), "A", 1, {{pen, 1, 1}});
    // The id to show is handed over in the shared context, which the excess screen reads when it
    // opens.
    core::ctx().lngShowTrnId = excess;
    open(ExcessKind());
    EXPECT_EQ(screen->lngSF1Id, excess);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    // The request is used up once read. Otherwise the next opening would show the same document
    // again.
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    core::ctx().lngShowTrnId = shortage;
    open(ExcessKind());
    // The id exists but belongs to a shortage document, so the excess screen opens with no
    // document shown.
    EXPECT_EQ(screen->lngSF1Id, 0);
    // Set anew, so that the last check does not depend on what the excess screen left in the
    // context.
    core::ctx().lngShowTrnId = shortage;
    open(ShortageKind());
    EXPECT_EQ(screen->lngSF1Id, 0);
    // The value is still there, which shows that the shortage screen neither used nor cleared it.
    EXPECT_EQ(core::ctx().lngShowTrnId, shortage);
}

TEST_F(ScreenCycle, BothScreensAreRegistered) {
    // The program's wiring fills the screen registry, so it has to run before the lookups.
    app::WireProgram();
    EXPECT_TRUE(core::IsScreenRegistered("FrmExcsStk"));
    EXPECT_TRUE(core::IsScreenRegistered("FrmShortStk"));
    EXPECT_FALSE(core::FindScreen("FrmExcsStk")->newInstanceEachTime);
}

using GridKeys = StkAdjScreenTest;

// Zero is caught in two places: the cell editor refuses a typed 0 without a box, and the row check
// refuses an empty quantity with one when the cursor leaves the line.
TEST_F(GridKeys, ZeroQuantityIsRefusedAndLeavingTheRowBringsTheCursorBack) {
    startNew(ExcessKind());
    testing_support::BoxRecorder boxes;
    typeInto(1, cCode, QStringLiteral("PEN"));
    typeInto(1, cQty, QStringLiteral("0"));
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The editor is still open on the refused value and is closed first. The cell is then emptied
    // in the document itself, past the entry rule.
    screen->txtGrid->Close();
    screen->document().setCell(1, cQty, QString());
    screen->ShowLines();
    boxes.answer(platform::vbOK);
    // Moving the row sets off the check, which sends the cursor from row 2 back to row 1.
    screen->Fg->setRow(2);
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_EQ(screen->Fg->Row(), 1);
}

TEST_F(GridKeys, KeysBeyondTheProductOrQuantityAreRefused) {
    startNew(ExcessKind());
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->Fg->setFocus();
    screen->Fg->setRow(1);
    screen->Fg->setCol(cRate);
    // Row 1 has no product yet, so a digit on the rate must bring the message and must not open
    // the editor.
    QTest::keyClick(screen->Fg, '5');
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_FALSE(screen->txtGrid->isVisible());
}

TEST_F(GridKeys, EmptyCodeRemovesTheLine) {
    startNew(ExcessKind());
    typeInto(1, cCode, QStringLiteral("PEN"));
    typeInto(2, cCode, QStringLiteral("INK"));
    // Header, two lines and the entry row make four.
    ASSERT_EQ(screen->Fg->Rows(), 4);
    screen->Fg->setRow(1);
    screen->Fg->setCol(cCode);
    // The first Backspace goes to the grid and opens the editor. The next two go to the editor,
    // which has the focus by then, and leave the code empty.
    QTest::keyClick(screen->Fg, Qt::Key_Backspace);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return on the empty code drops the line. INK moves up to row 1 and the entry row is
    // renumbered from 3 to 2.
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->Fg->TextMatrix(1, cName), "INK");
    EXPECT_EQ(screen->Fg->TextMatrix(2, cSr), "2");
}

TEST_F(GridKeys, ProductChosenByNameOnTheShortageScreen) {
    startNew(ShortageKind());
    // The name is typed in lower case and still matches. Choosing by name fills the code and the
    // product id as choosing by code does, but leaves the quantity for the user.
    typeInto(1, cName, QStringLiteral("ink"));
    EXPECT_EQ(screen->Fg->TextMatrix(1, cCode), "INK");
    EXPECT_EQ(screen->Fg->TextMatrix(1, cPrdId), QString::number(ink));
    EXPECT_TRUE(screen->Fg->TextMatrix(1, cQty).isEmpty());
    EXPECT_EQ(screen->Fg->Rows(), 3);
}

}  // namespace
