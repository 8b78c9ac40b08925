#pragma once
// Typing into an entry grid as the staff do: a cell made current, Space to
// open the text editor over it with the cell's text, the new text, Enter.

#include <QString>
#include <QTest>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"

namespace testing_support {

inline void MakeCurrent(platform::FlexGrid* grid, int row, int col) {
    grid->setRow(row);
    grid->setCol(col);
}

inline void TypeIntoCell(platform::FlexGrid* grid, platform::GridCellEditor* editor, int row,
                         int col, const QString& text) {
    MakeCurrent(grid, row, col);
    QTest::keyClick(grid, Qt::Key_Space);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace testing_support
