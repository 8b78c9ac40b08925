/*
 * Checks how FlexGrid lays one grid of rows and columns, fixed ones included, over a Qt table that
 * shows the heading row as its header. Each test builds its own grid, changes size, widths,
 * current cell, texts or formatting, and reads the result back through the grid's own numbers and,
 * in places, through Qt's model and view. With one fixed row the two numberings differ: grid row 1
 * is model row 0, while columns are numbered alike.
 */
#include <gtest/gtest.h>

#include <QHeaderView>

#include "platform/ui/flexgrid.h"

using platform::FlexGrid;

namespace {

// A grid of the given size whose cell (r, c) holds "r,c".
void Fill(FlexGrid& grid, int rows, int cols) {
    // The size comes first: a text written outside the grid is ignored, so filling an unsized grid
    // would keep just the cells of its initial 2 by 2.
    grid.setCols(cols);
    grid.setRows(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }
}

}  // namespace

TEST(FlexGrid, StartsWithTwoRowsAndColumnsOneOfEachFixed) {
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST(FlexGrid, HeadingRowIsReadAndWrittenAsRowZeroAndShownAsHeader) {
    FlexGrid grid;
    Fill(grid, 3, 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "0,2");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "0,2");
    EXPECT_EQ(grid.TextMatrix(1, 0), "1,0");
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(),
              "1,0");  // the first line is the table's first row
    EXPECT_TRUE(grid.isFixedCell(0, 1));
    EXPECT_TRUE(grid.isFixedCell(2, 0));
    EXPECT_FALSE(grid.isFixedCell(1, 1));
}

TEST(FlexGrid, FewerRowsDropTheLastAndMoreAddEmptyOnes) {
    FlexGrid grid;
    Fill(grid, 4, 3);
    grid.setRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 2), "1,2");
    // Rows 2 and 3 were dropped with their texts, so the row 3 added here is empty and does not
    // get its old "3,2" back.
    grid.setRows(4);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), "0,1");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
    // Column 2 first reads empty because it is outside the grid, then, once added again, because
    // it is new. Its heading is lost with it.
    grid.setCols(2);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
}

TEST(FlexGrid, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    FlexGrid grid;
    Fill(grid, 2, 2);
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {5, 5}}) {
        grid.setTextMatrix(r, c, "x");
        EXPECT_EQ(grid.TextMatrix(r, c), "") << r << "," << c;
    }
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
}

TEST(FlexGrid, TakingAwayAndGivingBackTheFixedRowKeepsEveryText) {
    FlexGrid grid;
    Fill(grid, 3, 2);
    grid.setFixedRows(0);
    // The grid is never shown, so isVisible would be false either way; isVisibleTo tells whether
    // the header would appear along with the grid.
    EXPECT_FALSE(grid.horizontalHeader()->isVisibleTo(&grid));
    EXPECT_EQ(grid.Rows(), 3);
    // Without a fixed row the heading becomes an ordinary line: model row 0 is now grid row 0.
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "0,1");
    grid.setFixedRows(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "0,1");
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    grid.setRows(1);  // the heading alone
    EXPECT_EQ(grid.TextMatrix(0, 0), "0,0");
    // With no row left none can be fixed, so the fixed count falls to 0 as well.
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}

TEST(FlexGrid, WidthZeroHidesAColumnAndAWidthShowsItAgain) {
    FlexGrid grid;
    grid.setCols(3);
    // The grid's widths are not pixels: 1500 here makes a column of 100 pixels, 15 units to each.
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.columnWidth(1), 100);
    grid.setColWidth(1, 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.ColWidth(1), 0);
    grid.setColWidth(1, 750);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.ColWidth(1), 750);
    EXPECT_EQ(grid.ColWidth(7), 0);
}

TEST(FlexGrid, CurrentCellFollowsTheViewAndStaysInTheGrid) {
    FlexGrid grid;
    Fill(grid, 5, 3);
    grid.setRow(3);
    grid.setCol(2);
    // Grid row 3 less the one fixed row is view row 2; the column needs no shift.
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 2);
    EXPECT_EQ(grid.Text(), "3,2");
    grid.setCurrentCell(0, 1);  // as a click on the first line would
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRow(9);  // out of the grid: no change
    EXPECT_EQ(grid.Row(), 1);
    grid.setRow(4);
    // Rows 0 to 2 remain, so the current row falls back from 4 to the last, 2. The column stays 1,
    // which is why setText then writes cell (2, 1).
    grid.setRows(3);
    EXPECT_EQ(grid.Row(), 2);
    grid.setText("new");
    EXPECT_EQ(grid.TextMatrix(2, 1), "new");
}

TEST(FlexGrid, ClearEmptiesEveryCellAndKeepsTheSize) {
    FlexGrid grid;
    Fill(grid, 3, 3);
    grid.setCellBackColor(1, 1, Qt::red);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    // An invalid QColor means that the cell has no colour of its own: Clear drops formatting as
    // well as texts.
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid());
}

TEST(FlexGrid, FormatStringSetsHeadingsAlignmentsAndWidths) {
    FlexGrid grid;
    // Three bars make four columns. The ">" asks for right alignment and is not part of the
    // heading; trailing blanks are kept, and the longer heading gives the wider column.
    grid.setFormatString("Sr  |Product Name          |>Amount    |");
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Product Name          ");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Amount    ");
    EXPECT_EQ(grid.ColAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // A cell without an alignment of its own answers with its column's.
    EXPECT_EQ(grid.CellAlignment(1, 2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(grid.ColAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0));
}

TEST(FlexGrid, CellFormattingAppliesToOneCellAlsoInTheHeading) {
    FlexGrid grid;
    Fill(grid, 3, 3);
    grid.setCellBackColor(0, 1, Qt::yellow);
    grid.setCellForeColor(2, 2, Qt::blue);
    grid.setCellAlignment(2, 1, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.CellBackColor(0, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.CellForeColor(2, 2), QColor(Qt::blue));
    EXPECT_FALSE(grid.CellForeColor(1, 2).isValid());
    EXPECT_EQ(grid.CellAlignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(grid.CellAlignment(1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
}

TEST(FlexGrid, AWholeRowIsWrittenAtOnceAndEmptiesTheCellsBeyondIt) {
    FlexGrid grid;
    Fill(grid, 3, 3);
    grid.setCellForeColor(1, 1, Qt::blue);
    // Two texts for three columns: the third cell is emptied and does not keep "1,2".
    grid.setRowTexts(1, {"a", "b"});
    EXPECT_EQ(grid.TextMatrix(1, 0), "a");
    EXPECT_EQ(grid.TextMatrix(1, 1), "b");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.CellForeColor(1, 1), QColor(Qt::blue));  // formatting stays
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "b");
    // The fourth text has no column to go to. It is dropped, and the grid does not grow for it.
    grid.setRowTexts(0, {"h0", "h1", "h2", "beyond"});
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "h2");
    EXPECT_EQ(grid.TextMatrix(0, 3), "");
    grid.setRowTexts(3, {"x"});  // past the last row: ignored
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 0), "2,0");
}
