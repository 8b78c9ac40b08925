// Keys on the counter line grid: what each may do on a cell, the refusals,
// deleting a line, the editor a key opens and the moves of Enter.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "sales/grid_keys.h"
#include "support/box_recorder.h"

namespace {

using namespace counter_testing;
using namespace sales;
using sales::counter::FrmSalCounterTP;

// Key rules are checked on two levels. TypedOnCell and RowAmountOk are plain functions that judge
// a cell from a CellContext, so one table covers the refusals without a window. The other tests
// send keys to the grid of an open window and look at what follows: a message, an opened editor, a
// moved cursor or a removed line.
TEST(GridKeys, EachRefusalOnItsCell) {
    // This context passes the checks for product, quantity and amount; each case then spoils just
    // what it is about.
    CellContext filled;
    filled.hasProduct = true;
    filled.qty = 1;
    filled.amount = 10;
    filled.docId = 135;
    // Refusals come in a fixed order: product, then quantity, then amount. With a product but
    // neither quantity nor amount, the message is about the quantity. Tax system 3 blocks the tax
    // value but not the tax rate, and the code cell opens even without a product.
    struct Case {
        int col;
        bool hasProduct;
        double qty, amount;
        int taxSys;
        CellAction action;
        const char* prompt;
    } cases[] = {
        {colQty, false, 0, 0, 0, CellAction::Refuse, "Please select the product first."},
        {colRetlCode, false, 0, 0, 0, CellAction::OpenEditor, ""},
        {colDiscRate, true, 0, 0, 0, CellAction::Refuse, "Quantity can not be zero."},
        {colCommCode, true, 1, 0, 0, CellAction::Refuse, "Amount can not be zero."},
        {colTaxVal, true, 1, 10, 3, CellAction::Refuse,
         "You had set tax system to calculate reverse, therefore tax value can not be entered "
         "directly."},
        {colTaxRate, true, 1, 10, 3, CellAction::OpenEditor, ""},
        {colMRP, true, 1, 10, 0, CellAction::Nothing, ""},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one case's values out of the next and leaves the original
        // intact for the checks after the loop.
        CellContext cell = filled;
        cell.col = c.col;
        cell.hasProduct = c.hasProduct;
        cell.qty = c.qty;
        cell.amount = c.amount;
        cell.taxSys = c.taxSys;
        const CellVerdict v = TypedOnCell(cell);
        EXPECT_EQ(v.action, c.action) << c.col;
        EXPECT_EQ(v.prompt, c.prompt) << c.col;
    }
    filled.col = colPack;
    filled.packEntry = true;
    EXPECT_EQ(TypedOnCell(filled).action, CellAction::OpenPacks);
    // The same pack cell with pack entry still on: for this document it opens the plain editor
    // instead of the pack list.
    filled.docId = 141;
    EXPECT_EQ(TypedOnCell(filled).action, CellAction::OpenEditor);
    // A zero amount fails only when the first argument is true; with false the row may be left.
    EXPECT_FALSE(RowAmountOk(true, 0));
    EXPECT_TRUE(RowAmountOk(false, 0));
}

// Lines are written straight into the cells, so no product look-up or database row takes part. The
// recorder stands in for the message boxes and must be given its answer before the key that raises
// one.
class CounterGrid : public OneCounterWindow {
  protected:
    // Two filled lines and the entry line.
    static void fill(FrmSalCounterTP& w) {
        // Four rows because the heading takes row 0.
        w.Fg->setRows(4);
        for (int row = 1; row <= 2; ++row) {
            w.Fg->setTextMatrix(row, 0, QString::number(row));
            w.Fg->setTextMatrix(row, colPrdName, QString("P%1").arg(row));
            w.Fg->setTextMatrix(row, colPrdId, QString::number(row + 4));
            w.Fg->setTextMatrix(row, colQty, "1");
            w.Fg->setTextMatrix(row, colRate, "12.50");
            w.Fg->setTextMatrix(row, colAmount, "12.50");
        }
        // Setting cells in code bypasses the window's own key handling, so it has to be told to
        // work out its totals again.
        w.LineChanged();
    }
    // The cursor is placed before the key is sent, because the grid applies a key to its current
    // cell.
    static void keyOn(FrmSalCounterTP& w, int row, int col, Qt::Key key) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, key);
    }

    testing_support::BoxRecorder boxes;
};

// No leaves all four rows. Yes removes the line, P2 moves up to row 1, and the gross falls from
// 25.00 to 12.50.
TEST_F(CounterGrid, DeleteAsksAndRemovesTheLine) {
    FrmSalCounterTP& w = open();
    fill(w);
    boxes.answer(platform::vbNo);
    keyOn(w, 1, colPrdName, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    EXPECT_EQ(w.Fg->Rows(), 4);
    boxes.answer(platform::vbYes);
    keyOn(w, 1, colPrdName, Qt::Key_Delete);
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(w.Fg->TextMatrix(1, colPrdName), "P2");
    EXPECT_EQ(w.LblGross->text(), "12.50");
    // After the deletion row 2 is the entry line. The count of boxes stays at two, one for each
    // earlier question.
    keyOn(w, 2, colPrdName, Qt::Key_Delete);  // the empty line asks nothing
    EXPECT_EQ(boxes.boxes().size(), 2);
}

TEST_F(CounterGrid, AShownBillIgnoresEveryKey) {
    FrmSalCounterTP& w = open();
    fill(w);
    // A bill that is not new and whose Edit button is enabled counts as merely shown; both are set
    // by hand here instead of loading a bill.
    w.blnNew = false;
    w.CmdEdit->setEnabled(true);
    keyOn(w, 1, colPrdName, Qt::Key_Delete);
    // On a new bill Backspace in this cell opens the editor, so a hidden editor shows that the key
    // was ignored.
    keyOn(w, 1, colRate, Qt::Key_Backspace);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(w.txtGrid->isHidden());
    EXPECT_EQ(w.Fg->Rows(), 4);
}

TEST_F(CounterGrid, TypingOpensTheEditorOrIsRefused) {
    FrmSalCounterTP& w = open();
    fill(w);
    // Backspace opens the editor with the cell's text less its last character: "12.50" becomes
    // "12.5".
    keyOn(w, 1, colRate, Qt::Key_Backspace);
    EXPECT_TRUE(w.txtGrid->isVisible());
    EXPECT_EQ(w.txtGrid->text(), "12.5");
    EXPECT_EQ(w.intEditBox(), core::kLineChanged);
    w.txtGrid->Close();

    boxes.answer(platform::vbOK);
    // Row 3 is the entry line, which has no product yet, so the digit is refused and no editor
    // opens.
    keyOn(w, 3, colQty, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt, "Please select the product first.");
    EXPECT_TRUE(w.txtGrid->isHidden());
}

TEST_F(CounterGrid, EnterMovesRightAndF5InACreditInvoiceDoesNothing) {
    FrmSalCounterTP& w = open(10);
    fill(w);
    keyOn(w, 1, colQty, Qt::Key_Return);
    EXPECT_EQ(w.Fg->Col(), colFreeQty);
    // On this document F5 must neither raise a message nor write a pack into the line.
    keyOn(w, 1, colQty, Qt::Key_F5);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(w.Fg->TextMatrix(1, colPack), "");
}

// The Down key is refused while the amount is zero. The cursor stays on the row but moves from the
// quantity to the rate, the cell where the amount can be put right.
TEST_F(CounterGrid, ALineOfAmountZeroCannotBeLeft) {
    FrmSalCounterTP& w = open();
    fill(w);
    w.Fg->setRow(1);
    w.Fg->setCol(colQty);
    w.Fg->setTextMatrix(1, colAmount, "0.00");
    boxes.answer(platform::vbOK);
    w.Fg->setFocus();
    QTest::keyClick(w.Fg, Qt::Key_Down);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(w.Fg->Row(), 1);
    EXPECT_EQ(w.Fg->Col(), colRate);
}

}  // namespace

namespace {

// Cancel throws the bill away: a line left without an amount is no reason
// to stop it.
TEST_F(CounterGrid, CancelClearsALineOfAmountZeroWithoutAsking) {
    FrmSalCounterTP& w = open();
    fill(w);
    w.Fg->setRow(1);
    w.Fg->setCol(colQty);
    w.Fg->setTextMatrix(1, colQty, "0");
    w.Fg->setTextMatrix(1, colAmount, "0.00");
    w.CmdCancel->click();
    // The prompt is evaluated only when the check fails, so last() is not asked for a box when
    // none was shown.
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    // An empty product id shows that Cancel really cleared the bill and did not merely stay
    // silent.
    EXPECT_TRUE(w.Fg->TextMatrix(1, colPrdId).isEmpty());
}

}  // namespace
