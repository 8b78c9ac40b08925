// A value typed into a cell of a return line: what is refused, and the cells
// that follow from what is taken.

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "rfs_fixture.h"
#include "sales/return_commits.h"
#include "sales/return_lines.h"

namespace {

using namespace rfs_testing;
using namespace sales;
using namespace sales::returns;

// Checks what happens to a value typed into a return line, first on bare BillLine objects and then
// in an opened window. lineOf builds a line for product 5 from column and text pairs, a later pair
// replacing an earlier one for the same column. CheckTypedCell decides on refusal and
// TakeTypedCell writes the value with the cells that depend on it; the window tests go through
// CommitGridCell, which also asks questions and refreshes the totals. The rc columns name grid
// cells, the col columns name cells of the line.
BillLine lineOf(std::initializer_list<std::pair<int, const char*>> cells) {
    BillLine l;
    l.set(colPrdId, "5");
    for (const auto& [col, text] : cells) l.set(col, QString::fromLatin1(text));
    return l;
}

TEST(ReturnCommits, RefusalsByColumn) {
    const BillLine noTax = lineOf({{colQty, "1"}, {colRate, "100.00"}});
    const BillLine taxed = lineOf({{colQty, "1"}, {colRate, "100.00"}, {colTaxType, "1"}});
    // An empty prompt with refused set means a silent refusal. The empty flag tells a blank cell
    // from a typed 0, as typed is 0 in both: a blank tax value is refused even with a tax type
    // chosen, a blank remark is accepted.
    struct Case {
        int col;
        const BillLine& line;
        double typed;
        bool empty, refused;
        const char* prompt;
    } cases[] = {
        {rcQty, noTax, 0, false, true, ""},
        {rcRate, noTax, 0, false, true, ""},
        {rcAmount, noTax, 0, false, true, ""},
        {rcMRP, noTax, 0, false, true, "MRP should not be zero"},
        {rcDiscRate, noTax, 0, false, false, ""},
        {rcDiscVal, noTax, 0, false, false, ""},
        {rcDiscVal, noTax, -1, false, true, ""},
        {rcTaxRate, noTax, 5, false, true, "Please select the tax type."},
        {rcTaxVal, noTax, 5, false, true, "Please select the tax type."},
        {rcTaxVal, taxed, 0, true, true, ""},
        {rcTaxRate, taxed, 5, false, false, ""},
        {rcRemark, noTax, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        const Refusal r = CheckTypedCell(c.col, c.line, c.typed, c.empty);
        EXPECT_EQ(r.refused, c.refused) << c.col << " " << c.typed;
        EXPECT_EQ(r.prompt, c.prompt) << c.col;
    }
}

TEST(ReturnCommits, TakenValuesAndTheCellsThatFollow) {
    // Tax of 18% inside 118 is 118 * 18 / 118 = 18.00 and leaves the amount alone; on top it is
    // 21.24 and gives 139.24. Nine at 100 and ten at 90 both make 900.00, so there only the rate
    // shows which price was used. An amount of 150 over 2 pieces gives 75.00, and a tax of 10 on
    // 200 gives 5.00%.
    struct Case {
        BillLine line;
        int col;
        double typed;
        int taxSys;
        int checkCol;
        const char* expected;
        int checkCol2;
        const char* expected2;
    } cases[] = {
        // Tax in the rate, then on top.
        {lineOf({{colQty, "1"}, {colRate, "118.00"}}), rcTaxRate, 18, 3, colTaxVal, "18.00",
         colAmount, "118.00"},
        {lineOf({{colQty, "1"}, {colRate, "118.00"}}), rcTaxRate, 18, 1, colTaxVal, "21.24",
         colAmount, "139.24"},
        // The wholesale rate from the wholesale quantity on.
        {lineOf({{colWSQty, "10"}, {colWSRate, "90"}, {colFirstRate, "100"}, {colRate, "100.00"}}),
         rcQty, 9, 0, colRate, "100.00", colAmount, "900.00"},
        {lineOf({{colWSQty, "10"}, {colWSRate, "90"}, {colFirstRate, "100"}, {colRate, "100.00"}}),
         rcQty, 10, 0, colRate, "90.00", colAmount, "900.00"},
        // A 0 discount clears the other discount cell.
        {lineOf(
             {{colQty, "1"}, {colRate, "100.00"}, {colDiscRate, "10.00"}, {colDiscVal, "10.00"}}),
         rcDiscRate, 0, 0, colDiscVal, "0.00", colAmount, "100.00"},
        {lineOf(
             {{colQty, "1"}, {colRate, "100.00"}, {colDiscRate, "10.00"}, {colDiscVal, "10.00"}}),
         rcDiscVal, 0, 0, colDiscRate, "0.00", colAmount, "100.00"},
        // An amount gives the rate and clears the discount.
        {lineOf({{colQty, "2"}, {colRate, "100.00"}, {colDiscRate, "10.00"}}), rcAmount, 150, 0,
         colRate, "75.00", colDiscRate, "0"},
        // A tax value gives the tax rate from the net.
        {lineOf({{colQty, "1"}, {colRate, "200.00"}, {colTaxType, "1"}}), rcTaxVal, 10, 1,
         colTaxRate, "5.00", colAmount, "210.00"},
    };
    // The loop variable isn't const because TakeTypedCell changes the line in place; every case
    // owns its line, so none affects the next.
    for (Case& c : cases) {
        TakeTypedCell(c.col, c.line, c.typed, c.taxSys, true);
        EXPECT_EQ(c.line.text(c.checkCol), c.expected) << c.col << " " << c.typed;
        EXPECT_EQ(c.line.text(c.checkCol2), c.expected2) << c.col << " " << c.typed;
    }
}

TEST(ReturnCommits, RateAgainstLandingAndMrp) {
    // The limits are 60 for landing and 80 for MRP, with the current rate of 50 below both.
    BillLine l = lineOf({{colQty, "1"}, {colRate, "50.00"}, {colLandRate, "60"}, {colMRP, "80"}});
    EXPECT_EQ(RateBelowLandingQuestion(l, 55),
              "Your purchase rate is 60.00 and you are selling less than it!\r\rDo you want to "
              "proceed?");
    // A rate equal to the landing rate raises no question; it has to be lower.
    EXPECT_TRUE(RateBelowLandingQuestion(l, 60).isEmpty());
    EXPECT_EQ(TakeTypedCell(rcRate, l, 90, 0, true).warning,
              "The selling rate is more than MRP...!");
    // With the last argument false the same rate of 90 gives no warning.
    EXPECT_TRUE(TakeTypedCell(rcRate, l, 90, 0, false).warning.isEmpty());
    // An MRP of 70 lies below the rate only because 90 was stored in spite of its warning; against
    // the original 50 it would pass. The 70 is stored as well.
    EXPECT_EQ(TakeTypedCell(rcMRP, l, 70, 0, true).warning, "The MRP is less than selling rate!");
    EXPECT_EQ(l.text(colMRP), "70.00");
}

// Opens the return window on a scratch line and commits cells as the grid editor would, to see
// grid, line and totals change together.
class ReturnCellCommit : public RfsTest {
  protected:
    // A scratch return of one line: 2 at 50.
    FrmRFS& withLine(const QVariantMap& columns = {}) {
        const qint32 rfsId = addReturnHead(db::cnWork, "SPT", {});
        addReturnLine(db::cnWork, "SPDetT", rfsId, 1, addProduct("Soap"), 2, 50, columns);
        FrmRFS& w = open(newBill(rfsId));
        // CommitGridCell is given only a column, so the row has to be chosen beforehand.
        w.Fg->setRow(1);
        return w;
    }
    bool commit(FrmRFS& w, int col, const QString& typed) {
        w.Fg->setCol(col);
        // The text is put straight into the editor, so these tests cover the commit and not the
        // handling of single keys.
        w.txtGrid->setText(typed);
        return w.CommitGridCell(col);
    }
};

TEST_F(ReturnCellCommit, ARateBelowLandingAnsweredNoKeepsTheOldRate) {
    FrmRFS& w = withLine({{"LandRate", 40}});
    // The landing rate is 40 and 30 will be typed, so the question comes up; its answer must be
    // queued before the commit.
    boxes.answer(platform::vbNo);
    EXPECT_FALSE(commit(w, rcRate, "30"));
    EXPECT_EQ(boxes.last().title, "Control message");
    EXPECT_EQ(w.Fg->TextMatrix(1, rcRate), "50.00");
    EXPECT_EQ(w.LblGross->text(), "100.00");
    // After the refusal the line still works: 3 at the old rate of 50 gives 150.00.
    EXPECT_TRUE(commit(w, rcQty, "3"));
    EXPECT_EQ(w.Fg->TextMatrix(1, rcAmount), "150.00");
    EXPECT_EQ(w.lblPrdQty->text(), "3");
    EXPECT_EQ(w.LblGross->text(), "150.00");
}

TEST_F(ReturnCellCommit, SalesmanByCode) {
    FrmRFS& w = withLine();
    const qint32 salesman = companies.addAccount(newId, "Salesman One", 23);
    ASSERT_TRUE(
        db::exec(db::cnMst, "UPDATE ActMst SET ActUsRCode1 = 'S1' WHERE ActId = ?", {salesman}));
    // Blanks around the code and its case don't matter: " s1 " finds the salesman stored as 'S1',
    // and his id goes into the line.
    EXPECT_TRUE(commit(w, rcSManCode, " s1 "));
    EXPECT_EQ(w.document().lines[0].text(colSManId), QString::number(salesman));
    boxes.answer(platform::vbOK);
    // The quote has to be taken as part of the code, so that no salesman matches and the box
    // appears.
    EXPECT_FALSE(commit(w, rcSManCode, "S' or 1=1 --"));
    EXPECT_EQ(boxes.last().prompt, "There is no Salse man with this code.");
    // A blank code is refused without a box, so the count stays at the one shown before.
    EXPECT_FALSE(commit(w, rcSManCode, ""));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

}  // namespace
