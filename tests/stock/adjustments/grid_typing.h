#pragma once
// Types into a cell of an entry grid as the staff do: the first key on the
// grid opens the cell's editor, the rest go to the editor, Enter commits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/ui/flexgrid.h"

namespace stock_grid_testing {

inline void TypeIntoGrid(platform::FlexGrid* grid, int row, int col, const QString& text) {
    grid->setFocus();
    grid->setRow(row);
    grid->setCol(col);
    QTest::keyClick(grid, text[0].toLatin1());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    if (text.size() > 1) QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace stock_grid_testing
