#pragma once
// Typing into an entry grid as the staff do: a cell made current, Space to
// open the text editor over it with the cell's text, the new text, Enter.
// Pasting the same way: the text put on the clipboard and Shift+Insert in
// the editor, in place of the cell's text that Space selected.

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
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

// Space on the cell and the text typed over what it held, Enter not
// pressed: the editor is left open with the text.
inline void TypeOverLeftOpen(platform::FlexGrid* grid, platform::GridCellEditor* editor, int row,
                             int col, const QString& text) {
    MakeCurrent(grid, row, col);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Space);
    editor->setText(text);
}

// A click of the mouse on a button: a press and a release through the
// window system, the button given the focus by the press as the mouse gives
// it; then the events they leave are handled.
inline void ClickWithMouse(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Shift+Insert in a box, with the text on the clipboard.
inline void PasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

inline void PasteIntoCell(platform::FlexGrid* grid, platform::GridCellEditor* editor, int row,
                          int col, const QString& text) {
    MakeCurrent(grid, row, col);
    QTest::keyClick(grid, Qt::Key_Space);
    PasteInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace testing_support
