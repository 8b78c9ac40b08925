/*
 * Drives the opening stock window with real key presses and button clicks, then checks what its
 * grid, labels, message boxes and tables hold. Products and lines are usually stored in the
 * database first, Show loads them, and the test then acts on the grid and its editors. Answers to
 * message boxes are queued before the action that raises them. Derived fixtures add a working year
 * for saving, and dialogs that close at once for printing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <memory>

#include <QDialog>
#include <QSqlQuery>
#include "core/context.h"
#include "core/pending_writers.h"
#include "core/pending_writes.h"
#include "core/ui/screen_registry.h"
#include "opening_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/opening/FrmOpStkTP.h"
#include "stock/opening/opening_print.h"
#include "stock/opening/register_screens.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/figure_texts.h"
#include "support/paint_count.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::BoxRecorder;

// Holds one window over one company. Members are destroyed in reverse order, so the window goes
// before the database it reads, and the box recorder outlives both.
class OpeningWindow : public ::testing::Test {
  protected:
    // The company is built before the window that loads from it. A test that calls this again
    // resets w and f first, because make_unique builds the new object before the assignment
    // destroys the old one.
    FrmOpStkTP& open(QChar style = '1') {
        f = std::make_unique<OpeningFixture>(opening_testing::CodeStyleOptions(style));
        w = std::make_unique<FrmOpStkTP>();
        w->show();
        // Qt gives keyboard focus only inside the active window, so without this the hasFocus
        // checks and the focus moves between grid and editors would not hold.
        QApplication::setActiveWindow(w.get());
        at(1, kCode);
        w->Fg->setFocus();
        return *w;
    }
    // Setting the row can run the check for repeated codes on the row being left, so a move away
    // from such a row needs its box answers queued beforehand.
    void at(int row, int col) {
        w->Fg->setRow(row);
        w->Fg->setCol(col);
        w->Fg->setFocus();
    }
    // Writes straight to the year's tables, so the grid knows nothing of the line until Show is
    // pressed. RefId 1 is what the save and label tests count on; a line with another RefId is
    // stored without this helper.
    void stored(qint32 prdId, const QString& code, double qty) {
        f->year.addOpeningStock(prdId, qty, 10, 85,
                                {{"RefId", 1}, {"PrdExt1", code}, {"UnitId", 1}});
    }
    // Types a product name into the product list of the current row.
    void typeProduct(const QString& name) {
        // The first letter goes to the grid, which opens the list with it; the rest goes to the
        // list itself, and Return commits. The cursor must already stand on the name column, and
        // the name must not be empty.
        QTest::keyClick(w->Fg, name[0].toLatin1());
        QTest::keyClicks(w->cmbPrd, name.mid(1));
        QTest::keyClick(w->cmbPrd, Qt::Key_Return);
    }

    BoxRecorder boxes;
    std::unique_ptr<OpeningFixture> f;
    std::unique_ptr<FrmOpStkTP> w;
};

// The lists are filled by Show, not on loading, so this checks that a typed name is looked up
// without relying on the list's items.
TEST_F(OpeningWindow, AfterLoadSaveIsDisabledAndTheListsAreEmptyYetANameIsFound) {
    open();
    f->addProduct("Tea", "T1");
    EXPECT_FALSE(w->CmdSave->isEnabled());
    EXPECT_EQ(w->cmbPrd->count(), 0);
    EXPECT_EQ(w->CboRateType->count(), 0);
    EXPECT_EQ(w->cmbTaxType->count(), 0);
    // One caption row and one empty entry row.
    EXPECT_EQ(w->Fg->Rows(), 2);
    at(1, kName);
    typeProduct("tea");
    // The lookup ignores case, and the cell keeps the text as typed, not the "Tea" of the master.
    EXPECT_EQ(w->Fg->TextMatrix(1, kName), "tea");
    EXPECT_EQ(w->Fg->TextMatrix(1, kCode), "T1");
    EXPECT_EQ(w->Fg->TextMatrix(1, kQty), "1");
    // Picking a product fills the entry row with quantity 1, so a fresh entry row is appended (2
    // rows become 3) and the cursor moves on to the quantity.
    EXPECT_EQ(w->Fg->Rows(), 3);
    EXPECT_EQ(w->Fg->Col(), kQty);
    EXPECT_EQ(w->lblTotQty->text(), "1.00");
}

TEST_F(OpeningWindow, CaptionsAndWidthsFollowTheCodeStyle) {
    struct Case {
        QChar style;
        const char* caption;
        bool defaultWidths;
    };
    for (const Case& c :
         {Case{'1', "", false}, Case{'5', "Retl Code", true}, Case{'6', "Bar Code", true}}) {
        open(c.style);
        EXPECT_EQ(w->Fg->TextMatrix(0, kCode).trimmed(), c.caption);
        EXPECT_EQ(w->Fg->TextMatrix(0, kRemark), "Remarks");
        // Both sides are booleans: style 1 must give exactly 1800, and the other two styles
        // anything but 1800.
        EXPECT_EQ(w->Fg->ColWidth(kTaxRate) == 1800, !c.defaultWidths) << c.caption;
        EXPECT_EQ(w->Fg->ColWidth(kPrdId), 0);
        EXPECT_EQ(w->strStatus, QString(c.style));
        // The window has to go while its company still exists, and both before the next open
        // builds new ones.
        w.reset();
        f.reset();
    }
}

TEST_F(OpeningWindow, KeysOnTheGridOpenOnlyWhatTheyMay) {
    open();
    w->Fg->setFocus();
    at(1, kName);
    QTest::keyClick(w->Fg, Qt::Key_Return);  // the empty entry row: out of the grid
    EXPECT_FALSE(w->Fg->hasFocus());
    // The line has no product yet, so a digit on the quantity must raise the box and leave the
    // editor closed.
    at(1, kQty);
    boxes.answer(platform::vbOK);
    QTest::keyClick(w->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_FALSE(w->txtGrid->isVisible());
    // Puts a product id straight into the document, bypassing the list. The line then counts as
    // filled, a new entry row can follow it, and ShowLines brings the grid level with the
    // document.
    w->document().line(1).set(kPrdId, "1");
    w->document().AddRowIfEntryFilled();
    w->ShowLines();
    at(1, kRate);
    QTest::keyClick(w->Fg, Qt::Key_Backspace);  // an empty cell
    EXPECT_FALSE(w->txtGrid->isVisible());
    // A letter opens the editor on a figure column, yet the letter itself is not taken over.
    QTest::keyClick(w->Fg, Qt::Key_A);
    ASSERT_TRUE(w->txtGrid->isVisible());
    EXPECT_EQ(w->txtGrid->text(), "");
    // Of the six characters the x, the minus and the quote are dropped, while the digits and the
    // slash stay, which leaves "1/2".
    QTest::keyClicks(w->txtGrid, "1x-/2'");
    EXPECT_EQ(w->txtGrid->text(), "1/2");
    w->txtGrid->Close();
    at(1, kRemark);
    // The quote opens the remark editor but is not kept, and the one inside "it's" is dropped as
    // well, so the cell ends up as "its".
    QTest::keyClick(w->Fg, '\'');
    EXPECT_EQ(w->txtGrid->text(), "");
    QTest::keyClicks(w->txtGrid, "it's");
    QTest::keyClick(w->txtGrid, Qt::Key_Return);
    EXPECT_EQ(w->Fg->TextMatrix(1, kRemark), "its");
    // Return on the remark, the end of the line, goes on to the code column of the next row.
    EXPECT_EQ(w->Fg->Row(), 2);
    EXPECT_EQ(w->Fg->Col(), kCode);
}

TEST_F(OpeningWindow, FiguresTypedFollowTheirRules) {
    open();
    f->addProduct("Tea", "T1");
    at(1, kName);
    typeProduct("Tea");
    // The first character opens the editor from the grid and the rest is typed into the editor,
    // the way a user's keys would arrive. Return then offers the figure to the cell's rule.
    const auto typeIn = [&](int col, const char* text) {
        at(1, col);
        QTest::keyClicks(w->Fg, QString::fromLatin1(text).left(1));
        QTest::keyClicks(w->txtGrid, QString::fromLatin1(text).mid(1));
        QTest::keyClick(w->txtGrid, Qt::Key_Return);
    };
    typeIn(kQty, "10");
    typeIn(kRate, "50");
    typeIn(kTaxRate, "5");
    // 10 at 50 makes 500; 5 percent of that is 25.00, and the amount with tax is 525.00.
    EXPECT_EQ(w->Fg->TextMatrix(1, kTaxAmt), "25.00");
    EXPECT_EQ(w->Fg->TextMatrix(1, kAmount), "525.00");
    typeIn(kQty, "12");
    EXPECT_EQ(w->Fg->TextMatrix(1, kQty), "12.00");
    // 12 at 50 makes 600, and 5 percent of it is 30.00. The amount expected after this change of
    // quantity is the 600.00 alone, and the total label follows it.
    EXPECT_EQ(w->Fg->TextMatrix(1, kTaxAmt), "30.00");
    EXPECT_EQ(w->Fg->TextMatrix(1, kAmount), "600.00");
    EXPECT_EQ(w->LblTotAmt->text(), "600.00");
    typeIn(kQty, "0");  // refused: the editor stays
    EXPECT_TRUE(w->txtGrid->isVisible());
    EXPECT_EQ(w->Fg->TextMatrix(1, kQty), "12.00");
    // A zero quantity is refused silently: the editor staying open is the only sign, and no box
    // appears.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(OpeningWindow, ShowFillsTheGridAndListsAndTheSearchesFindLines) {
    open('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    const qint32 soap = f->addProduct("Soap", "SP");
    f->addProduct("Salt", "SA");
    stored(tea, "A1", 1);
    stored(soap, "B1", 2);
    stored(tea, "C1", 3);
    w->cmdShow->click();
    // Show loads the lines the save rewrites.
    EXPECT_TRUE(w->CmdSave->isEnabled());
    // The caption row, three stored lines and the entry row.
    ASSERT_EQ(w->Fg->Rows(), 5);
    EXPECT_EQ(w->Fg->TextMatrix(2, kName), "Soap");
    EXPECT_EQ(w->lblTotQty->text(), "6.00");
    // The entry list offers all three products of the master, while the search list below holds
    // just the two that occur on lines, Tea once although it has two lines.
    EXPECT_EQ(w->cmbPrd->count(), 3);
    EXPECT_EQ(w->cmbTaxType->count(), 4);
    EXPECT_EQ(w->CboSrchPrd->count(), 2);
    EXPECT_EQ(w->cmbBarCode->count(), 3);
    EXPECT_EQ(w->Fg->TextMatrix(3, kCode), "C1");
    // The search starts after the current row, so from row 1 the first hit for Tea is row 3, and
    // the next one wraps round to row 1.
    at(1, kCode);
    w->CboSrchPrd->setEditText("tea");
    // The text is set from code and click() moves no focus, so the check that belongs to leaving
    // the box is called by hand.
    ASSERT_TRUE(w->CboSrchPrd_Validate());
    w->CmdSearch->click();
    EXPECT_EQ(w->Fg->Row(), 3);
    w->CmdSearch->click();
    EXPECT_EQ(w->Fg->Row(), 1);          // wrapped
    w->CboSrchPrd->setEditText("Salt");  // in the master, on no line
    ASSERT_TRUE(w->CboSrchPrd_Validate());
    w->CmdSearch->click();
    // A product that is known but on no line passes the check, and the search then leaves the
    // cursor where it was.
    EXPECT_EQ(w->Fg->Row(), 1);
    boxes.answer(platform::vbOK);
    w->CboSrchPrd->setEditText("Sugar");
    EXPECT_FALSE(w->CboSrchPrd_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product Name not found.");
    EXPECT_EQ(boxes.last().title, "message");
    w->CboSrchPrd->setEditText("");  // the focus stays until the name is mended
    w->cmbBarCode->setEditText("B1");
    ASSERT_TRUE(w->cmbBarCode_Validate());
    w->cmdSrch->click();
    EXPECT_EQ(w->Fg->Row(), 2);
    w->cmdSrch->click();
    EXPECT_EQ(w->Fg->Row(), 2);  // the only match
    boxes.answer(platform::vbOK);
    w->cmbBarCode->setEditText("ZZ");
    EXPECT_FALSE(w->cmbBarCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "Validating Bar Code not found.");
    EXPECT_EQ(boxes.last().title, "Infrmative message");
}

// Show again, from a line further down, with a line stored since: the grid
// keeps its lines while the stored ones are read and then holds exactly
// them, under its captions, with the cursor on the first code, no warning
// told and its lists refilled.
TEST_F(OpeningWindow, ShowAgainReplacesTheLinesUnderTheSameCaptions) {
    open('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    const qint32 soap = f->addProduct("Soap", "SP");
    stored(tea, "A1", 1);
    stored(soap, "B1", 2);
    w->cmdShow->click();
    ASSERT_EQ(w->Fg->Rows(), 4);
    stored(soap, "A1", 4);  // the code of line 1 twice: a row left would warn
    // Moves off the first row, so that the cursor check after the second Show proves a move and
    // not a cursor that never left.
    at(2, kQty);
    w->cmdShow->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(w->Fg->Rows(), 5);
    EXPECT_EQ(w->Fg->TextMatrix(0, kCode).trimmed(), "Retl Code");
    EXPECT_EQ(w->Fg->TextMatrix(0, kRemark), "Remarks");
    // The line stored last comes second, because the lines are listed by code and not in the order
    // they were stored; its quantity 4.00 on row 2 confirms which one it is.
    const char* const codes[] = {"A1", "A1", "B1", ""};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(w->Fg->TextMatrix(row, kSr), QString::number(row));
        EXPECT_EQ(w->Fg->TextMatrix(row, kCode), codes[row - 1]);
    }
    EXPECT_EQ(w->Fg->TextMatrix(2, kQty), "4.00");
    EXPECT_EQ(w->Fg->TextMatrix(4, kName), "");
    EXPECT_EQ(w->Fg->Row(), 1);
    EXPECT_EQ(w->Fg->Col(), kCode);
    EXPECT_EQ(w->lblTotQty->text(), "7.00");
    EXPECT_EQ(w->CboSrchPrd->count(), 2);
    // Three lines but two different codes: the list holds A1 once.
    EXPECT_EQ(w->cmbBarCode->count(), 2);
    EXPECT_EQ(w->CboSrchPrd->currentText(), "");
    // Delivers the paints still pending from the earlier steps, which would otherwise be counted
    // below.
    QApplication::processEvents();
    const testing_support::PaintCount gridPaints(w->Fg->viewport());
    w->cmdShow->click();
    EXPECT_EQ(gridPaints.count(), 0);  // the window paints as the bar starts, the grid unchanged
    QApplication::processEvents();
    // The changes made during Show are gathered by Qt into a single paint once events are
    // processed.
    EXPECT_EQ(gridPaints.count(), 1);
    EXPECT_EQ(w->Fg->Rows(), 5);
}

// The grid scrolled away by keys, the cursor on another line or left on
// the first, a column narrowed by the user, comes back on Show as set: at
// its top left, the first line and its serial in sight, the column at its
// set width, as an emptied grid would.
TEST_F(OpeningWindow, ShowPutsTheGridBackAsSet) {
    open();
    // Small enough that 40 lines and the columns do not fit, so both scroll bars have somewhere to
    // go.
    w->resize(700, 400);
    for (int i = 0; i < 40; ++i)
        stored(f->addProduct(QStringLiteral("Item %1").arg(i), QStringLiteral("I%1").arg(i)),
               QStringLiteral("C%1").arg(i), 1);
    w->cmdShow->click();
    // Taken after a Show and before the column is narrowed, so it is the width the window itself
    // sets.
    const int nameWidth = w->Fg->columnWidth(kName);
    for (const int down : {30, 0}) {
        w->Fg->setColumnWidth(kName, nameWidth / 3);  // as a drag of its border leaves it
        at(1, kCode);
        for (int i = 0; i < down; ++i) QTest::keyClick(w->Fg, Qt::Key_Down);
        for (int i = 0; i < 12; ++i) QTest::keyClick(w->Fg, Qt::Key_Right);
        if (down == 0) w->Fg->verticalScrollBar()->setValue(20);  // as the wheel leaves it
        QApplication::processEvents();
        // Guards the checks after Show: if the grid had not scrolled, finding zero there would
        // prove nothing.
        ASSERT_GT(w->Fg->horizontalScrollBar()->value(), 0) << down;
        ASSERT_GT(w->Fg->verticalScrollBar()->value(), 0) << down;
        w->cmdShow->click();
        QApplication::processEvents();
        EXPECT_EQ(w->Fg->horizontalScrollBar()->value(), 0) << down;
        EXPECT_EQ(w->Fg->verticalScrollBar()->value(), 0) << down;
        EXPECT_EQ(w->Fg->columnWidth(kName), nameWidth) << down;
        EXPECT_EQ(w->Fg->Row(), 1);
        EXPECT_EQ(w->Fg->Col(), kCode);
    }
}

TEST_F(OpeningWindow, LeavingARowWithACodeOfOtherLinesWarnsOnceForEach) {
    open();
    const qint32 tea = f->addProduct("Tea", "TE");
    stored(tea, "", 1);
    stored(tea, "", 1);
    stored(tea, "", 1);
    w->cmdShow->click();
    at(1, kQty);
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w->Fg->setRow(4);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt,
              "The code TE is already existing for product Tea. Duplicate code is not allowed "
              "in one entry.");
    EXPECT_EQ(boxes.last().title, "Inforamtion Message");
    // Row 4 was asked for, but the cursor ends on the last line that has the same code.
    EXPECT_EQ(w->Fg->Row(), 3);
}

TEST_F(OpeningWindow, ListsAndThePickerKeepTheirEditorOpenWhenRefused) {
    open();
    f->addProduct("Tea", "T1");
    at(1, kName);
    // The unknown product raises a question. No keeps the list open, so the name can be mended in
    // place, as the next steps do.
    boxes.answer(platform::vbNo);
    typeProduct("Coffee");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_TRUE(w->cmbPrd->isVisible());
    w->cmbPrd->setEditText("Tea");
    QTest::keyClick(w->cmbPrd, Qt::Key_Return);
    EXPECT_FALSE(w->cmbPrd->isVisible());
    at(1, kUnit);
    QTest::keyClick(w->Fg, Qt::Key_B);
    boxes.answer(platform::vbOK);
    QTest::keyClicks(w->CmbUnit, "OX");
    QTest::keyClick(w->CmbUnit, Qt::Key_Return);
    // The small b comes from the key pressed on the grid and OX from the list, so the prompt also
    // shows that the opening key was carried over.
    EXPECT_EQ(boxes.last().prompt.toStdString(), "The following Unit not found in master.\nbOX");
    EXPECT_TRUE(w->CmbUnit->isVisible());
    w->CmbUnit->setEditText("nos");
    QTest::keyClick(w->CmbUnit, Qt::Key_Return);
    EXPECT_EQ(w->Fg->TextMatrix(1, kUnit), "nos");
    EXPECT_EQ(w->Fg->Col(), kRate);
    at(1, kExpDate);
    QTest::keyClick(w->Fg, Qt::Key_Space);
    ASSERT_TRUE(w->DTPFgDate->isVisible());
    w->DTPFgDate->setDate(QDate(2025, 3, 1));
    QTest::keyClick(w->DTPFgDate, Qt::Key_Return);
    // The cell keeps only month and year; the day picked is not shown.
    EXPECT_EQ(w->Fg->TextMatrix(1, kExpDate), "Mar-2025");
    at(1, kPackDate);
    QTest::keyClick(w->Fg, Qt::Key_Space);
    // The expiry cell holds just Mar-2025, which counts as earlier than 20 March, so a pack date
    // within the same month is refused.
    w->DTPFgDate->setDate(QDate(2025, 3, 20));
    boxes.answer(platform::vbOK);
    QTest::keyClick(w->DTPFgDate, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Expiry Date should not be less than Pack Date");
    EXPECT_TRUE(w->DTPFgDate->isVisible());
    // A refused date is not written to the cell, and the picker stays open for another.
    EXPECT_TRUE(w->Fg->TextMatrix(1, kPackDate).isEmpty());
}

TEST_F(OpeningWindow, TheWindowIsRegisteredOnce) {
    stock::opening::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("FrmOpStkTP");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

}  // namespace

namespace {

class OpeningWindowSave : public OpeningWindow {
  protected:
    // A failed ASSERT here returns from this helper only, not from the test that called it. The
    // working year is opened after the window, so the save finds it in the context.
    void openWithCodes(QChar style) {
        open(style);
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f->year.newId, f->year.oldId));
        core::ctx().dtYrStart = f->year.yearStart;
    }
};

TEST_F(OpeningWindowSave, SaveStoresTheShownLinesAndResetsTheScreen) {
    openWithCodes('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    stored(tea, "A1", 1);
    stored(tea, "B1", 2);
    w->cmdShow->click();
    boxes.answer(platform::vbOK);
    w->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Records Saved.");
    EXPECT_FALSE(w->CmdSave->isEnabled());
    // After a save the grid is back to its caption row and one entry row, as on loading.
    EXPECT_EQ(w->Fg->Rows(), 2);
    QVariantList row;
    ASSERT_TRUE(platform::db::selectFirstRow(
        platform::db::cnYear, "Select group_concat(PrdExt4) from OpStk where RefId = 1", {}, &row));
    // The save numbers the lines itself: PrdExt4 holds a four-digit number for each line, here
    // 0001 and 0002.
    EXPECT_EQ(row.value(0).toString(), "0001,0002");
}

// The products' sale rates cannot be written to the masters after the
// commit: the save is told with what of that file waits, so that nobody
// enters the stock again.
TEST_F(OpeningWindowSave, SaleRatesThatMustWaitAreToldWithTheSave) {
    openWithCodes('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    stored(tea, "A1", 1);
    w->cmdShow->click();
    // Registered under the name of the built-in writer, this one takes its place for the save, and
    // its error result stands for masters that cannot be written. The text in waits becomes the
    // first item of the list in the box.
    core::pending::Writer refused;
    refused.write = [](const QVariantList&) {
        platform::db::DbError e;
        e.description = "masters unwritable";
        return platform::db::Result(e);
    };
    refused.waits = "the sale rates of its products";
    core::pending::RegisterWriter("OpeningSaleRate", refused);
    boxes.answer(platform::vbOK);
    w->CmdSave->click();
    // Puts the built-in writers back before the check, because the registrations outlive this test
    // and later saves need the real ones.
    for (const auto& [name, writer] : core::pending::BuiltInWriters())
        core::pending::RegisterWriter(name, writer);
    EXPECT_EQ(boxes.last().prompt.toStdString(),
              "Records Saved.\r\rWaiting to be written at its next save or the next opening of "
              "the year: the sale rates of its products; the codes typed for its lines.");
}

TEST_F(OpeningWindowSave, ShowAndSaveStepTheirBarThroughTheLines) {
    openWithCodes('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    for (int i = 1; i <= 12; ++i) stored(tea, QStringLiteral("A%1").arg(i), i);
    testing_support::BarSteps shown(w->pg);
    w->cmdShow->click();
    // A lower bound, so that further values of the bar, such as a reset, do not fail the test; 12
    // lines must still give at least 12 different positions.
    EXPECT_GE(shown.distinct(), 12u);
    EXPECT_EQ(w->pg->maximum(), 12);
    // Made after Show has finished, so it counts the steps of the save alone.
    testing_support::BarSteps saved(w->pg);
    boxes.answer(platform::vbOK);
    w->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Records Saved.");
    EXPECT_GE(saved.distinct(), 12u);
    EXPECT_EQ(w->pg->maximum(), 12);
}

TEST_F(OpeningWindowSave, DuplicateCodesKeepTheLinesAndMoveToTheLaterOne) {
    openWithCodes('5');
    const qint32 tea = f->addProduct("Tea", "TE");
    const qint32 soap = f->addProduct("Soap", "SP");
    stored(tea, "A1", 1);
    stored(soap, "A1", 2);
    w->cmdShow->click();
    boxes.answer(platform::vbOK);
    w->CmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("The code A1 is already existing for product "));
    EXPECT_EQ(boxes.last().title, "Inforamtion Message");
    // The refused save puts the cursor on the second of the two lines with A1. The grid keeps its
    // 4 rows and Save stays enabled, so the code can be mended and saved again.
    EXPECT_EQ(w->Fg->Row(), 2);
    EXPECT_TRUE(w->CmdSave->isEnabled());
    EXPECT_EQ(w->Fg->Rows(), 4);
}

}  // namespace

namespace {

// A dialog standing in for a registered one: it notes what the working
// context held when it opened, and closes at once.
class StandIn : public QDialog {
  public:
    // The registry's factory creates the dialog out of the test's reach, so what it saw is kept in
    // statics that outlive it.
    static inline int opened = 0;
    static inline int docId = 0;
    static inline QString lblSql;
    // Returns without starting an event loop, so the click that opened the dialog comes straight
    // back to the test.
    int exec() override {
        ++opened;
        docId = core::ctx().intDocId;
        lblSql = core::ctx().strLblSQL;
        return QDialog::Rejected;
    }
};

class OpeningWindowPrint : public OpeningWindow {
  protected:
    // Only the counter is cleared. The other two statics keep their values until the next dialog
    // opens, so a test should check that one did before it reads them.
    void SetUp() override {
        StandIn::opened = 0;
        for (const char* name : {"RptStock", "frmLabel"})
            core::RegisterScreen(
                name, [](const core::ScreenRequest&) { return new StandIn; }, true);
    }
    // Runs the statement held in lblSql on the year's database and counts its rows. A test may put
    // its own statement there first; one that cannot run fails the expectation, so 0 means a valid
    // statement without rows.
    int labelRows() {
        QSqlQuery q;
        EXPECT_TRUE(platform::db::select(platform::db::cnYear, StandIn::lblSql, {}, &q));
        int n = 0;
        while (q.next()) ++n;
        return n;
    }
};

TEST_F(OpeningWindowPrint, PrintHandsTheStockDialogTheOpeningKind) {
    open();
    w->CmdPrint->click();
    EXPECT_EQ(StandIn::opened, 1);
    EXPECT_EQ(StandIn::docId, 85);
}

TEST_F(OpeningWindowPrint, LabelsListTheStoredLinesOfTheLastShow) {
    open();
    const qint32 tea = f->addProduct("Tea", "TE");
    const qint32 soap = f->addProduct("Soap", "SP");
    stored(tea, "A1", 1);
    stored(soap, "B1", 2);
    // A third line under RefId 2, which the count of 2 after Show must leave out.
    f->year.addOpeningStock(soap, 3, 10, 85, {{"RefId", 2}});
    // Before a Show: the window opens once with no rows and no error box.
    w->CmdPrintLbl->click();
    EXPECT_EQ(StandIn::opened, 1);
    EXPECT_EQ(StandIn::docId, 85);
    EXPECT_EQ(labelRows(), 0);
    w->cmdShow->click();
    w->CmdPrintLbl->click();
    EXPECT_EQ(labelRows(), 2);
    // A group: only its products' lines.
    const qint32 main = testing_support::RateFixture::insertRow(
        platform::db::cnMst, "PrdGrpMn", "PrdGrpMnId",
        {{"PrdGrpMnName", "Drinks"}, {"NewId", f->year.newId}});
    const qint32 sub =
        testing_support::RateFixture::insertRow(platform::db::cnMst, "PrdGrpMst", "PrdGrpId",
                                                {{"PrdGrpName", "Hot"}, {"PrdGrpMnId", main}});
    // Ties Tea to Hot, which belongs to Drinks; Soap is left outside, so filtering by Drinks
    // leaves one of the two lines.
    ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                   "Update PrdMst set PrdGrpId = ? where PrdId = ?", {sub, tea}));
    const std::optional<GroupFilter> group = GroupFilter{main, 0};
    // Replaces the statement the dialog noted, so the filter is tested without going through the
    // window.
    StandIn::lblSql = OpStkLabelSql(f->settings(), group);
    EXPECT_EQ(labelRows(), 1);
    // An id one above the sub-group just added, which is on neither product of the listed lines.
    StandIn::lblSql = OpStkLabelSql(f->settings(), GroupFilter{0, sub + 1});
    EXPECT_EQ(labelRows(), 0);
}

TEST_F(OpeningWindowPrint, CloseAsksAndNoKeepsTheScreen) {
    open();
    boxes.answer(platform::vbNo);
    w->CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    // The style carries other flags too, such as the buttons, so the default button is masked out
    // before comparing.
    EXPECT_EQ(boxes.last().style & platform::vbDefaultButton2, platform::vbDefaultButton2);
    EXPECT_TRUE(w->isVisible());
    boxes.answer(platform::vbYes);
    w->CmdClose->click();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

class ImportStandIn : public QDialog {
  public:
    static inline QString status;
    int exec() override {
        // The window hands the code style over as a dynamic property, which must be set before
        // exec is called.
        status = property("strStatus").toString();
        return QDialog::Rejected;
    }
};

TEST_F(OpeningWindow, ImportOpensOnlyARegisteredImportWindowWithTheCodeStyle) {
    open('6');
    // The registry is shared by the whole run, so the button is checked only if no earlier test
    // has registered an import window.
    if (!core::IsScreenRegistered("frmImport")) EXPECT_FALSE(w->cmdImport->isEnabled());
    core::RegisterScreen(
        "frmImport", [](const core::ScreenRequest&) { return new ImportStandIn; }, true);
    // The button is checked on a window built after the registration. The company stays the same,
    // so the style is still 6.
    w = std::make_unique<FrmOpStkTP>();
    ASSERT_TRUE(w->cmdImport->isEnabled());
    w->cmdImport->click();
    EXPECT_EQ(ImportStandIn::status, "6");
}

// Quantity and rate typed or pasted are read whole or refused with their
// box; the save stores what the cells then show.
TEST_F(OpeningWindowSave, FiguresTypedOrPastedAreReadWholeAndStoredAsShown) {
    // What the cells show of the texts taken; any other is refused.
    const QMap<QString, QString> taken{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            w.reset();  // the screen and its company of the case before go first
            f.reset();
            openWithCodes('1');
            f->addProduct("Tea", "T1");
            // There are no stored lines to load, but Save is disabled until Show, and click() on a
            // disabled button does nothing.
            w->cmdShow->click();
            at(1, kName);
            typeProduct("Tea");
            // A text that is not in the map gives an empty string, which the rest of the loop
            // reads as refused.
            const QString shown = taken.value(text);
            for (const int col : {kRate, kQty}) {
                boxes.clear();
                // A box is expected only for a refusal, so an answer is queued only then.
                if (shown.isEmpty()) boxes.answer(platform::vbOK);
                testing_support::EnterIntoCell(w->Fg, w->txtGrid, 1, col, text, pasted);
                if (shown.isEmpty()) EXPECT_EQ(boxes.last().title, "Validation message");
                // A refused entry leaves what picking the product had put there: quantity 1 and
                // rate 0.
                const QString kept = col == kQty ? "1" : "0";
                EXPECT_EQ(w->Fg->TextMatrix(1, col), shown.isEmpty() ? kept : shown) << col;
            }
            // Read back from the cells and not from the typed text, because the amount and the
            // stored values must agree with what is shown: 0.005 counts as 0.01.
            const double qty = w->Fg->TextMatrix(1, kQty).toDouble();
            const double rate = w->Fg->TextMatrix(1, kRate).toDouble();
            // Rounded to two decimals: 0.01 times 0.01 is 0.0001, which makes 0.00.
            EXPECT_EQ(w->Fg->TextMatrix(1, kAmount).toDouble(), std::round(qty * rate * 100) / 100);
            boxes.clear();
            boxes.answer(platform::vbOK);
            w->CmdSave->click();
            ASSERT_EQ(boxes.last().prompt, "Records Saved.");
            QVariantList row;
            ASSERT_TRUE(platform::db::selectFirstRow(platform::db::cnYear,
                                                     "Select Qty, Rate from OpStk", {}, &row));
            EXPECT_EQ(row.value(0).toDouble(), qty);
            EXPECT_EQ(row.value(1).toDouble(), rate);
        }
    }
}

}  // namespace
