// The explorer's grids typed into: slabs added, refused and removed; product
// rows picked by name, refused without a product, and kept to a percentage
// or a value.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/ui/grid_cell_editor.h"
#include "scheme_screen_fixture.h"
#include "schemes/product_lists.h"
#include "schemes/ui/FrmSchExplNew.h"
#include "support/box_recorder.h"

namespace {

using scheme_tests::SchemeScreenTest;
using schemes::ui::FrmSchExplNew;
using testing_support::BoxRecorder;

// Each test starts with a new entry open on a visible screen and works the grids with keys. Rows
// and columns given to setRow, setCol and TextMatrix count from 1 for the first line of entry,
// with column 0 holding the row number.
class GridTest : public SchemeScreenTest {
  protected:
    void SetUp() override {
        SchemeScreenTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is asked for here
        // before a screen is built on a fixture that is not ready.
        if (HasFatalFailure()) return;
        s = std::make_unique<FrmSchExplNew>();
        s->show();
        s->CmdNew->click();
    }
    void slabMode() {
        s->CboSubType->setCurrentIndex(1);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(s->Fg->isVisible());
    }
    // Types the text on the current cell of the slab grid and presses Enter.
    void typeSlab(int row, int col, const QString& text) {
        s->Fg->setRow(row);
        s->Fg->setCol(col);
        // The first character opens the editor from the grid and the rest is typed into the
        // editor. For a text of one character mid(1) is empty, and Return follows at once.
        QTest::keyClicks(s->Fg, text.left(1));
        QTest::keyClicks(s->txtGrid, text.mid(1));
        QTest::keyClick(s->txtGrid, Qt::Key_Return);
    }
    std::unique_ptr<FrmSchExplNew> s;
};

TEST_F(GridTest, FromOnTheBlankRowStoresTwoDecimalsAndAddsARow) {
    slabMode();
    s->Fg->setRow(1);
    s->Fg->setCol(1);
    QTest::keyClick(s->Fg, Qt::Key_5);
    ASSERT_TRUE(s->txtGrid->isVisible());
    EXPECT_EQ(s->txtGrid->text(), "5");
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    EXPECT_FALSE(s->txtGrid->isVisible());
    EXPECT_EQ(s->Fg->TextMatrix(1, 1), "5.00");
    // Storing From in the last row adds a new blank row with the next number.
    EXPECT_EQ(column(s->Fg, 0), QStringList({"1", "2"}));
    EXPECT_EQ(s->Fg->Col(), 2);
    // Enter on the grid moves within the grid, back to "From" after the last column.
    s->Fg->setCol(4);
    QTest::keyClick(s->Fg, Qt::Key_Return);
    EXPECT_EQ(s->Fg->Col(), 1);
}

TEST_F(GridTest, OnlyTheLastSlabMayBeOpenEnded) {
    slabMode();
    typeSlab(1, 1, "100");
    // A To of 0 means that the slab has no upper end, so nothing may follow it.
    typeSlab(1, 2, "0");
    EXPECT_EQ(s->Fg->TextMatrix(1, 2), "0.00");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Row 2 exists already, added when From was stored in row 1. The refusal therefore comes at
    // the first key, before the editor opens.
    s->Fg->setRow(2);
    s->Fg->setCol(1);
    QTest::keyClick(s->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().prompt,
              "To Value of Previous row is zero.\nTo enter From value, make To Value of previous "
              "row Non-Zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(s->txtGrid->isVisible());
}

TEST_F(GridTest, ToBelowFromIsRefusedInTheEditor) {
    slabMode();
    typeSlab(1, 1, "500");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    typeSlab(1, 2, "100");
    EXPECT_EQ(boxes.last().prompt, "To Value can not be less than From Value.");
    // The refused text stays in the open editor for correction, and the cell keeps its old
    // content, here nothing.
    EXPECT_TRUE(s->txtGrid->isVisible());
    EXPECT_EQ(s->txtGrid->text(), "100");
    EXPECT_EQ(s->Fg->TextMatrix(1, 2), "");
}

TEST_F(GridTest, EmptyingAMiddleFromRemovesTheSlabAndKeepsTheNumbers) {
    slabMode();
    const QStringList from{"0", "1000", "5000"}, to{"999", "4999", "0"};
    for (int i = 0; i < 3; ++i) {
        typeSlab(i + 1, 1, from[i]);
        typeSlab(i + 1, 2, to[i]);
    }
    ASSERT_EQ(column(s->Fg, 1), QStringList({"0.00", "1000.00", "5000.00", ""}));
    // The slabs are now 0 to 999, 1000 to 4999 and 5000 upwards, and the middle one is emptied.
    s->Fg->setRow(2);
    s->Fg->setCol(1);
    QTest::keyClick(s->Fg, Qt::Key_Backspace);  // "1000.0"
    s->txtGrid->clear();
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    // Four rows become three, numbered anew without a gap. The To column moves up with From, so
    // 5000 keeps its open end.
    EXPECT_EQ(column(s->Fg, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(s->Fg, 1), QStringList({"0.00", "5000.00", ""}));
    EXPECT_EQ(column(s->Fg, 2), QStringList({"999.00", "0.00", ""}));
}

TEST_F(GridTest, ARowLeftWithToBelowFromIsRefused) {
    slabMode();
    typeSlab(1, 1, "500");
    typeSlab(1, 2, "900");
    // Written straight into the cell, the figure passes by the editor's own check, which leaves
    // the check on leaving the row to find 1000 above 900.
    s->Fg->setTextMatrix(1, 1, "1000.00");  // From changed above its To
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // This call counts rows from zero, so its row 1 is the one that Row() calls 2.
    s->Fg->setCurrentCell(1, 1);  // the user moves to row 2
    EXPECT_EQ(boxes.last().prompt, "To value can not be less than From Value.");
    EXPECT_EQ(boxes.last().title, "validation Message");
    // The grid goes back to the row with the wrong figures.
    EXPECT_EQ(s->Fg->Row(), 1);
}

TEST_F(GridTest, ProductRowsNeedAKnownProductAndTakeARateOrAValue) {
    const QString name = schemes::ProductTrimmedName(year.firstPrdId);
    s->FgPrd->setRow(1);
    // Column 2 takes the percentage, column 3 the value, and the hidden work of identifying the
    // product rests on the id in column 6.
    s->FgPrd->setCol(2);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        QTest::keyClick(s->FgPrd, Qt::Key_5);
        EXPECT_EQ(boxes.last().prompt, "Select product.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    s->FgPrd->setCol(1);
    // The first key opens the product box and the rest is typed there, which is why the message
    // names XYZ in full.
    QTest::keyClicks(s->FgPrd, "X");
    ASSERT_TRUE(s->CboPrd->isVisible());
    QTest::keyClicks(s->CboPrd, "YZ");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        QTest::keyClick(s->CboPrd, Qt::Key_Return);
        EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nXYZ");
        EXPECT_EQ(boxes.last().title, "Informative message");
    }
    EXPECT_TRUE(s->CboPrd->isVisible());
    // The name is matched without regard to case or outer blanks.
    s->CboPrd->setEditText("  " + name.toLower() + " ");
    QTest::keyClick(s->CboPrd, Qt::Key_Return);
    EXPECT_FALSE(s->CboPrd->isVisible());
    // Choosing the product stores its id in the row and adds the next blank row.
    EXPECT_EQ(s->FgPrd->TextMatrix(1, 6), QString::number(year.firstPrdId));
    EXPECT_EQ(column(s->FgPrd, 0), QStringList({"1", "2"}));
    EXPECT_EQ(s->FgPrd->Col(), 2);
    // A value on the row: no percentage can be typed beside it.
    s->FgPrd->setCol(3);
    QTest::keyClick(s->FgPrd, Qt::Key_7);
    QTest::keyClick(s->TxtPGrid, Qt::Key_Return);
    EXPECT_EQ(s->FgPrd->TextMatrix(1, 3), "7.00");
    EXPECT_EQ(s->FgPrd->Col(), 1);  // back to the product after the value
    s->FgPrd->setCol(2);
    QTest::keyClick(s->FgPrd, Qt::Key_5);
    // The row already holds the value 7.00, so the key is ignored without a box and the percentage
    // stays empty.
    EXPECT_FALSE(s->TxtPGrid->isVisible());
    EXPECT_EQ(s->FgPrd->TextMatrix(1, 2), "");
}

}  // namespace
