/*
 * Tests the grid in which a quotation's terms are typed, and the functions that save and load
 * them. Keys sent to the grid open an editor over the current cell, and Enter or a loss of focus
 * moves its text into the row. The grid looks a typed term up in its loaded list, keeps an empty
 * entry row at the end, and guards against rows with only half their data. The last test takes the
 * terms from the grid to the year's database and back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/QuotationTermGrid.h"
#include "sales/trade/quotation_terms.h"
#include "support/box_recorder.h"
#include "trade_fixture.h"

using sales::trade::QuotationTermGrid;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// The tests play the quotation: they host the grid, fill its list at
// load, and save and show its terms with a document.
class QuotationTerms : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        addTerm(1, "Payment");
        addTerm(2, "Delivery");
        addTerm(3, "Validity");
        grid = std::make_unique<QuotationTermGrid>();
        // Comes after the terms are added, because the list is filled from the master at this
        // point.
        grid->LoadTermList();
        grid->show();
        // Without an active window and a focused grid, the focus changes that some tests depend on
        // might not be delivered.
        QApplication::setActiveWindow(grid.get());
        grid->fgTerm->setFocus();
    }
    void TearDown() override {
        // The grid goes before the base class takes down what it had set up.
        grid.reset();
        TradeTest::TearDown();
    }
    // Columns are 0 for the serial, 1 for the term, 2 for its value and 3 for the term's id in the
    // master; row 0 is the heading.
    QString cell(int row, int col) const { return grid->fgTerm->TextMatrix(row, col); }
    void at(int row, int col) {
        grid->fgTerm->setRow(row);
        grid->fgTerm->setCol(col);
    }
    // Types a term into the list editor of a row and presses Enter.
    void typeTerm(int row, const QString& text) {
        at(row, 1);
        QTest::keyClick(grid->fgTerm, Qt::Key_Space);
        grid->cmbTerm->setEditText(text);
        QTest::keyClick(grid->cmbTerm, Qt::Key_Return);
    }
    // The row must already hold a term, or the grid refuses to open the value editor.
    void typeValue(int row, const QString& text) {
        at(row, 2);
        QTest::keyClick(grid->fgTerm, Qt::Key_Space);
        grid->txtValue->setText(text);
        QTest::keyClick(grid->txtValue, Qt::Key_Return);
    }
    // Leaves five rows: the heading, three filled ones and the empty entry row. The odd case and
    // the trailing blank are deliberate, since later checks tell typed text from the master's
    // names by them.
    void enterTerms() {
        typeTerm(1, "payment ");
        typeValue(1, "30 days");
        typeTerm(2, "Delivery");
        typeValue(2, "Ex works");
        typeTerm(3, "VALIDITY");
        typeValue(3, "15 days");
    }

    std::unique_ptr<QuotationTermGrid> grid;
};

TEST_F(QuotationTerms, ATermInOtherCaseIsTakenAsTypedAndAnEntryRowFollows) {
    typeTerm(1, "payment ");
    EXPECT_EQ(cell(1, 1), "payment ");
    // The lookup ignores case and outer blanks, so "payment " finds id 1 while the cell keeps the
    // text as typed.
    EXPECT_EQ(cell(1, 3), "1");
    EXPECT_EQ(grid->fgTerm->Col(), 2);
    // Heading, the filled row and a new entry row make three.
    ASSERT_EQ(grid->fgTerm->Rows(), 3);
    EXPECT_EQ(cell(2, 0), "2");
    EXPECT_TRUE(cell(2, 1).isEmpty());
}

TEST_F(QuotationTerms, AnUnknownTermIsToldAndTheListStaysOpen) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    typeTerm(1, "Warranty");
    EXPECT_EQ(boxes.last().prompt, "The following term not found in master. \nWarranty");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(grid->cmbTerm->isVisible());
    EXPECT_TRUE(cell(1, 1).isEmpty());
    EXPECT_EQ(grid->fgTerm->Rows(), 2);
}

TEST_F(QuotationTerms, ARowNeedsATermBeforeItsValueAndAValueBeforeItIsLeft) {
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        at(1, 2);
        QTest::keyClick(grid->fgTerm, Qt::Key_A);
        EXPECT_EQ(boxes.last().prompt, "Please select the term first.");
        EXPECT_EQ(boxes.last().title, "Validation message");
        // The cursor is sent back to the term column, where the missing entry belongs.
        EXPECT_EQ(grid->fgTerm->Col(), 1);
        EXPECT_FALSE(grid->txtValue->isVisible());
    }
    typeTerm(1, "Delivery");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Moving the row is enough to set off the check: row 1 has a term and no value, so the cursor
    // is put back there.
    at(2, 1);
    EXPECT_EQ(boxes.last().prompt, "Value should not be blank.");
    EXPECT_EQ(grid->fgTerm->Row(), 1);
}

TEST_F(QuotationTerms, EmptyingAMiddleTermRemovesItsRowAndTheSerialsStay) {
    enterTerms();
    int removed = 0;
    QObject::connect(grid.get(), &QuotationTermGrid::rowRemoved, [&] { ++removed; });
    typeTerm(2, "");
    EXPECT_EQ(removed, 1);
    // Five rows less one. VALIDITY moves up from row 3 to row 2 with its value, but the serials
    // still run 1, 2, 3, so they belong to the position and not to the term.
    ASSERT_EQ(grid->fgTerm->Rows(), 4);
    const QStringList serials{cell(1, 0), cell(2, 0), cell(3, 0)};
    EXPECT_EQ(serials, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cell(2, 1), "VALIDITY");
    EXPECT_EQ(cell(2, 2), "15 days");
    EXPECT_TRUE(cell(3, 1).isEmpty());
    // The entry row is only emptied.
    typeTerm(3, "");
    EXPECT_EQ(grid->fgTerm->Rows(), 4);
}

TEST_F(QuotationTerms, LeavingTheListTakesWhatItHolds) {
    enterTerms();
    at(2, 1);
    QTest::keyClick(grid->fgTerm, Qt::Key_Space);
    grid->cmbTerm->setEditText("");
    // Taking the focus away must have the same effect as Enter: an emptied term removes its row.
    grid->fgTerm->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(grid->cmbTerm->isVisible());
    ASSERT_EQ(grid->fgTerm->Rows(), 4);
    EXPECT_EQ(cell(2, 1), "VALIDITY");

    // Row 3 is now the entry row. Filling it gives it id 2 and adds a fresh row below, so four
    // rows become five.
    at(3, 1);
    QTest::keyClick(grid->fgTerm, Qt::Key_Space);
    grid->cmbTerm->setEditText("delivery");
    grid->fgTerm->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(cell(3, 1), "delivery");
    EXPECT_EQ(cell(3, 3), "2");
    EXPECT_EQ(grid->fgTerm->Rows(), 5);
}

TEST_F(QuotationTerms, ALockedGridTakesNoKeys) {
    grid->setLocked(true);
    at(1, 1);
    QTest::keyClick(grid->fgTerm, Qt::Key_P);
    EXPECT_FALSE(grid->cmbTerm->isVisible());
}

TEST_F(QuotationTerms, SavingWritesOneRowPerTermAndShowingNamesThemAsTheMasterDoes) {
    enterTerms();
    {
        db::Transaction save(db::cnYear);
        // The flag is true for the first save of document 7 and false for the later one. Both run
        // inside a transaction that the caller opens and commits.
        ASSERT_TRUE(sales::trade::SaveQuotationTerms(7, true, grid->Terms()));
        ASSERT_TRUE(save.commit());
    }
    EXPECT_EQ(count(db::cnYear, "select count(*) from SPTerm where SPId = 7"), 3);
    EXPECT_EQ(count(db::cnYear, "select max(SPTermId) from SPTerm"), 3);
    QList<sales::trade::QuotationTerm> shown;
    ASSERT_TRUE(sales::trade::LoadQuotationTerms(7, &shown));
    grid->ShowTerms(shown);
    // The text was typed as "payment ", so the name shown here comes from the master through the
    // stored id.
    EXPECT_EQ(cell(1, 1), "Payment");
    EXPECT_EQ(cell(1, 2), "30 days");
    EXPECT_EQ(cell(3, 1), "Validity");
    EXPECT_EQ(grid->fgTerm->Rows(), 5);

    // Saved again with one term less: its rows are rewritten.
    typeTerm(1, "");
    {
        db::Transaction save(db::cnYear);
        ASSERT_TRUE(sales::trade::SaveQuotationTerms(7, false, grid->Terms()));
        ASSERT_TRUE(save.commit());
    }
    // Two and not five: the second save replaces the three earlier rows and does not add to them.
    EXPECT_EQ(count(db::cnYear, "select count(*) from SPTerm where SPId = 7"), 2);
}

}  // namespace
