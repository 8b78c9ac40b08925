/*
 * Works the commission entry window as a user would, through its grid, date field and buttons, and
 * checks what reaches the year's database. A bill typed in a row is looked up and checked, a
 * commission is added, and Save writes an entry, a voucher and the link between them in one
 * transaction. Rows cleared in the grid are remembered and deleted at the next save. The grid
 * follows the chosen date, and today's date is fixed so that the bills fall before or after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/clock.h"
#include "core/formatting.h"
#include "core/ui/screen_registry.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/frmCommEntry.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/own_words.h"
#include "trade_fixture.h"

using sales::trade::frmCommEntry;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

const char* const kNoBill =
    "There is no Bill with this number prepared on or before the selected date!";

// What the voucher print window was handed when it was shown.
struct VoucherPrint {
    int shown = 0;
    qint16 docId = 0;
    qint32 file1Id = 0;
    QString words;
};
// Lives as long as the process and is not reset between tests. The print test counts on finding
// shown at 0, so another test that opens the print window must take the earlier count into
// account.
VoucherPrint& voucherPrint() {
    static VoucherPrint print;
    return print;
}

// Replaces the voucher window: exec() notes what the program context holds at that moment and
// returns at once, so no modal loop holds up the test.
class StandInVoucherPrint : public QDialog {
  public:
    int exec() override {
        VoucherPrint& print = voucherPrint();
        ++print.shown;
        print.docId = core::ctx().intDocId;
        print.file1Id = core::ctx().lngCurTrnId;
        print.words = core::ctx().strAmtWords;
        return QDialog::Accepted;
    }
};

class Commission : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        // Decides which bills may be entered: AB12, AB13 and CR5 are dated before the 10th, AB20
        // after it.
        core::SetTodayForTests(QDate(2024, 6, 10));
        core::ctx().strEngnDat = "FY042003.MDB";
        addBill(1, 135, "AB", 12, "2024-06-01", 100, 2);  // net 200 - 10 + 5 = 195
        addBill(2, 135, "AB", 13, "2024-06-05", 50, 1);
        addBill(3, 141, "CR", 5, "2024-06-01", 80, 1);
        addBill(4, 135, "AB", 20, "2024-06-20", 60, 1);
    }
    void TearDown() override {
        // The window goes first, while the database and context it uses are still there.
        window.reset();
        core::SetTodayForTests(QDate());
        TradeTest::TearDown();
    }
    // Stores a bill with one line. Discount 10 and addition 5 are the same for each bill, so the
    // net is rate times quantity less 5: AB13 comes to 45. The id serves for the header and its
    // line alike.
    void addBill(qint32 id, int docId, const QString& pref, int no, const QString& date,
                 double rate, double qty) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, "
                             "DiscVal, AddOthVal, STaxVal, LessOthVal, RoundUp) "
                             "values (?, ?, ?, ?, ?, ?, ?, 10, 5, 0, 0, 0)",
                             {id, pref, no, newId, oldId, docId, date}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "insert into SPDet (SPDetId, SPId, SrNo, Qty, Rate, Disc1Val) "
                             "values (?, ?, 1, ?, ?, 0)",
                             {id, id, qty, rate}));
    }
    void open() {
        window = std::make_unique<frmCommEntry>();
        window->show();
        // Key events and focus checks need an active window, and the editor opens from the grid
        // only when the grid gets the key.
        QApplication::setActiveWindow(window.get());
        window->fg->setFocus();
    }
    QString cell(int row, int col) const { return window->fg->TextMatrix(row, col); }
    // Types into a cell's editor and presses Enter.
    void type(int row, int col, const QString& text) {
        // Space opens the editor on the current cell, so row and column are set first. A refused
        // text leaves the editor open, and a test that goes on to another cell closes it itself.
        window->fg->setRow(row);
        window->fg->setCol(col);
        QTest::keyClick(window->fg, Qt::Key_Space);
        window->txtGrid->setText(text);
        QTest::keyClick(window->txtGrid, Qt::Key_Return);
    }
    // Fills bill, commission and remark in that order. An accepted bill in the last row adds an
    // empty row below, so row 2 exists once row 1 is filled.
    void enterBill(int row, const QString& bill, const QString& commission, const QString& remark) {
        type(row, 1, bill);
        type(row, 4, commission);
        type(row, 5, remark);
    }
    qint64 rows(const QString& table) { return count(db::cnYear, "select count(*) from " + table); }

    std::unique_ptr<frmCommEntry> window;
};

TEST_F(Commission, AYearWithoutEntriesOpensOnTodayWithOneEmptyRow) {
    open();
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 6, 10));
    // The heading and one row for entry.
    EXPECT_EQ(window->fg->Rows(), 2);
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(window->lblTotComm->text(), "0.00");
    EXPECT_FALSE(window->cmdPrint->isEnabled());
}

// The stored entry pays AB13 on the 6th, and the window opens on that date. Moving to the 10th
// gives an empty grid, while AB13 still counts as paid.
TEST_F(Commission, BillsAreFoundAsTypedAndRefusedWhenNotCashBillsOfTheDate) {
    ASSERT_TRUE(db::exec(db::cnYear, "insert into CommEnt values (1, ?, ?, 2, '2024-06-06', 5, '')",
                         {newId, oldId}));
    open();  // on the 6th, the latest date
    window->dtpDate->setDate(QDate(2024, 6, 10));
    // Blanks and case are ignored in the search, but the cell keeps the text as typed. Column 3
    // shows 2 at 100 less 10 plus 5, and column 6 takes the bill's SPId.
    type(1, 1, "  ab12 ");
    EXPECT_EQ(cell(1, 1), "  ab12 ");
    EXPECT_EQ(cell(1, 2), "01/06/2024");
    EXPECT_EQ(cell(1, 3), "195.00");
    EXPECT_EQ(cell(1, 6), "1");
    EXPECT_EQ(window->fg->Rows(), 3);
    EXPECT_EQ(cell(2, 0), "2");
    type(1, 4, "10");
    const struct {
        const char* bill;
        const char* message;
        const char* title;
    } cases[] = {{"CR5", kNoBill, "Validation message"},
                 {"AB20", kNoBill, "Validation message"},
                 {"AB13", "Commission for this bill already paid.", "Validation Message"},
                 {"ab12", "Bill No already entred.", "Validation Message"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        type(2, 1, c.bill);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
        EXPECT_TRUE(window->txtGrid->isVisible());
        // A refused bill must leave no id behind, as the row would otherwise refer to a bill that
        // was turned down.
        EXPECT_TRUE(cell(2, 6).isEmpty());
        window->txtGrid->Close();
    }
}

// A commission of 0 is not taken and the editor waits for another figure. Once it is closed the
// row has a bill without commission; Save then refuses, moves to that row and writes nothing.
TEST_F(Commission, ZeroKeepsTheEditorAndARowWithoutCommissionIsNotSaved) {
    open();
    type(1, 1, "AB12");
    {
        BoxRecorder noBox;
        type(1, 4, "0");
        EXPECT_TRUE(window->txtGrid->isVisible());
        window->txtGrid->Close();
    }
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Commission.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(window->fg->Row(), 1);
    EXPECT_EQ(rows("CommEnt"), 0);
}

// A commission typed or pasted is read whole: a text refused shows the
// reader's box with the editor open on it, and one taken is shown to the
// paisa and posted as shown.
TEST_F(Commission, ACommissionIsReadWholeTypedOrPasted) {
    std::vector<testing_support::FigureText> refused = testing_support::RefusedFigureTexts();
    // A negative figure is a number but no commission, so it joins the texts refused here.
    refused.push_back(testing_support::NegativeFigureText());
    open();
    type(1, 1, "AB12");
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : refused) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            if (pasted)
                testing_support::PasteIntoCell(window->fg, window->txtGrid, 1, 4, t.text);
            else
                type(1, 4, t.text);
            testing_support::ExpectRefusedInEditor(boxes, t, window->txtGrid);
            EXPECT_EQ(cell(1, 4), "");
        }
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : testing_support::TakenFigureTexts()) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            if (pasted)
                testing_support::PasteIntoCell(window->fg, window->txtGrid, 1, 4, t.text);
            else
                type(1, 4, t.text);
            // The figure rounded to two places is what counts from here on: the cell, the entry
            // and the voucher amount must agree with it, not with the longer figure typed.
            const QString shown = core::FmtAmt(t.figure, 2);
            EXPECT_EQ(cell(1, 4), shown);
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            window->cmdSave->click();
            EXPECT_EQ(boxes.last().prompt, "Commission Entry Saved.");
            // Row 1 is saved again for each text. The count of 1 shows that the entry is replaced
            // and not added to.
            EXPECT_EQ(count(db::cnYear,
                            "select count(*) from CommEnt where Commission = ? and "
                            "(select DocAmt from File1) = ?",
                            {shown.toDouble(), shown.toDouble()}),
                      1);
        }
}

// Follows two commissions from the grid to the tables and back. 15 and 7.50 make 22.50; each gets
// its own voucher, numbered 1 and 2.
TEST_F(Commission, ASaveWritesEntryVoucherAndLinkAndAClearedBillRemovesThem) {
    open();
    enterBill(1, "AB12", "15", "Ravi");
    enterBill(2, "AB13", "7.5", "");
    EXPECT_EQ(window->lblTotComm->text(), "22.50");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Commission Entry Saved.");
        EXPECT_EQ(boxes.last().title, "Informative Message");
    }
    QSqlQuery voucher;
    // The link table joins an entry to its voucher through MdlFrTrnId and EngnFrTrnId. These are
    // inner joins, so a missing link or voucher half would show as a missing row.
    ASSERT_TRUE(db::select(db::cnYear,
                           "select File1.DocId, File1.DocNo, File1.ActId, File1.ActEffect, "
                           "File1.DocAmt, File1.DocRmk, File1.DocDate, File2.ActId, File2.GrpId, "
                           "File2.ActEffect, File2.Amt, CommEnt.SpId, MdlsDefM.EngnDat "
                           "from CommEnt join MdlsDefM on MdlsDefM.MdlId = 17 and "
                           "MdlsDefM.MdlFrTrnId = CommEnt.CommEntId and MdlsDefM.EngnId = 1 "
                           "join File1 on File1.File1Id = MdlsDefM.EngnFrTrnId "
                           "join File2 on File2.File1Id = File1.File1Id order by CommEnt.CommEntId",
                           {}, &voucher));
    ASSERT_TRUE(voucher.next());
    // Header amount and second-half amount are both 15, posted with opposite effects, "2" and "1".
    const QVariantList first{"68", 1, 1,   "2",  15.0, "Ravi",        "2024-06-10",
                             23,   8, "1", 15.0, 1,    "FY042003.MDB"};
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(voucher.value(i).toString(), first[i].toString()) << i;
    ASSERT_TRUE(voucher.next());
    EXPECT_EQ(voucher.value(1).toInt(), 2);  // the next voucher number
    // Ends the read before the next save writes to the same database.
    voucher.finish();
    EXPECT_EQ(cell(1, 9), "1");  // shown again with its ids
    EXPECT_EQ(cell(2, 9), "2");

    // Clearing the bill takes the row out of the grid and AB13 moves up, but the tables stay as
    // they are until Save. Four rows become three: heading, AB13 and the empty one.
    type(1, 1, "");
    EXPECT_EQ(window->RemovedIds(), QList<qint32>{1});
    EXPECT_EQ(window->fg->Rows(), 3);
    EXPECT_EQ(cell(1, 1), "AB13");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdSave->click();
    EXPECT_EQ(rows("CommEnt"), 1);
    EXPECT_EQ(rows("File1"), 1);
    EXPECT_EQ(rows("File2"), 1);
    EXPECT_EQ(rows("MdlsDefM"), 1);
    // The remaining voucher is not renumbered after the first is deleted.
    EXPECT_EQ(count(db::cnYear, "select DocNo from File1"), 2);  // kept its number
}

TEST_F(Commission, ASavedEntryTakesItsOwnBillAgainAndAChangeOfDateDropsEdits) {
    ASSERT_TRUE(db::exec(db::cnYear, "insert into CommEnt values (1, ?, ?, 1, '2024-06-08', 5, '')",
                         {newId, oldId}));
    open();
    EXPECT_EQ(window->dtpDate->date(), QDate(2024, 6, 8));
    {
        BoxRecorder noBox;
        // Bill 1 is paid by this very entry, so typing it again in its own row must not bring the
        // "already paid" box.
        type(1, 1, "AB12");
        EXPECT_EQ(cell(1, 6), "1");
    }
    type(1, 1, "");
    EXPECT_EQ(window->RemovedIds(), QList<qint32>{1});
    EXPECT_EQ(window->lblTotComm->text(), "0");
    // The date has to change and come back, since setting the same date again gives no change
    // signal. The reload drops the pending removal and the total returns to 5.00.
    window->dtpDate->setDate(QDate(2024, 6, 9));
    window->dtpDate->setDate(QDate(2024, 6, 8));
    EXPECT_TRUE(window->RemovedIds().isEmpty());
    EXPECT_EQ(cell(1, 1), "AB12");
    EXPECT_EQ(window->lblTotComm->text(), "5.00");
}

// Removals and new entries are one transaction: a failure halfway keeps
// the removed entry and writes no new one.
TEST_F(Commission, ASaveKilledMidwayLeavesEverythingAsItWas) {
    open();
    enterBill(1, "AB12", "15", "");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdSave->click();
    }
    // Refuses the link of the new entry, so the save fails after its work has begun.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "create trigger LinkRefused before insert on MdlsDefM begin "
                         "select raise(abort, 'disk is full'); end"));
    // One save now has to remove AB12's entry and add AB13's.
    type(1, 1, "");
    enterBill(1, "AB13", "9", "");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdSave->click();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    EXPECT_EQ(rows("CommEnt"), 1);
    // SPId 1 is AB12: the old entry came back and AB13, SPId 2, was not stored.
    EXPECT_EQ(count(db::cnYear, "select SpId from CommEnt"), 1);
    EXPECT_EQ(rows("File1"), 1);
    EXPECT_EQ(rows("MdlsDefM"), 1);
}

TEST_F(Commission, PrintHandsTheSavedVoucherWithItsAmountInWords) {
    core::RegisterScreen("RptVoucherWP",
                         [](const core::ScreenRequest&) { return new StandInVoucherPrint; });
    open();
    enterBill(1, "AB12", "15", "");
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        window->cmdSave->click();
    }
    EXPECT_TRUE(window->cmdPrint->isEnabled());
    {
        // The entry row has no voucher: nothing is handed over.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // The button stays enabled on the empty row once something is saved, so the click itself
        // must check for a voucher.
        window->fg->setRow(2);
        window->cmdPrint->click();
        EXPECT_EQ(voucherPrint().shown, 0);
    }
    window->fg->setRow(1);
    window->cmdPrint->click();
    EXPECT_EQ(voucherPrint().shown, 1);
    // The print window receives its voucher through the program context, so these values must be
    // set before it is shown.
    EXPECT_EQ(voucherPrint().docId, 68);
    EXPECT_EQ(voucherPrint().file1Id, 1);
    EXPECT_EQ(voucherPrint().words, "Rupees Fifteen");
}

// A commission typed over a saved one and left open in its cell when Save
// is clicked: the save stores the figure the cell shows; a text that is no
// figure is refused with the reader's box, the cell kept open and nothing
// stored.
TEST_F(Commission, ACommissionLeftOpenInItsCellIsTakenByTheSaveOrRefused) {
    open();
    enterBill(1, "AB12", "100", "");
    // The figure is in the editor but not yet confirmed with Enter, so the grid still holds 100.
    testing_support::TypeOverLeftOpen(window->fg, window->txtGrid, 1, 4, "250");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // A mouse click is used because QPushButton::click() would not take the focus out of the
        // open cell as a user's click does.
        testing_support::ClickWithMouse(window->cmdSave);
        EXPECT_EQ(boxes.last().prompt, "Commission Entry Saved.");
    }
    EXPECT_EQ(count(db::cnYear, "select count(*) from CommEnt where Commission = 250"), 1);

    testing_support::TypeOverLeftOpen(window->fg, window->txtGrid, 1, 4, "12abc");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    testing_support::ClickWithMouse(window->cmdSave);
    // One box means the save stopped at the refusal. The text is not cut down to 12, and the 250
    // saved before stays.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, testing_support::NotANumberBox("12abc"));
    EXPECT_TRUE(window->txtGrid->isVisible());
    EXPECT_TRUE(window->txtGrid->hasFocus());
    EXPECT_EQ(count(db::cnYear, "select count(*) from CommEnt where Commission = 250"), 1);
}

}  // namespace
