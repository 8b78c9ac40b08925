#pragma once
// The figures a shop's staff type or paste into a cell or box: too large,
// no number at all, grouped by commas as written here or wrongly, below
// zero, finer than a paisa. A screen reads each whole or refuses it with its
// box; of them only "1,000", "1,00,000" and "0.005" are figures of 0 or more
// within the largest figure.

#include <QLineEdit>
#include <QStringList>

#include "support/grid_typing.h"

namespace testing_support {

inline QStringList FigureTexts() {
    return {"1e20",  "99999999999999999999",
            "1e309", "inf",
            "nan",   "100000000000",
            "12abc", "2\n5",
            "1,000", "1,00,000",
            "10,00", "-5",
            "0.005"};
}

// Into the cell as typed (the editor given the text) or pasted (Shift+Insert
// in the editor), then Enter; an editor a refusal left open is closed.
inline void EnterIntoCell(platform::FlexGrid* grid, platform::GridCellEditor* editor, int row,
                          int col, const QString& text, bool pasted) {
    if (pasted)
        PasteIntoCell(grid, editor, row, col, text);
    else
        TypeIntoCell(grid, editor, row, col, text);
    editor->Close();
}

// Into an empty box, typed or pasted.
inline void EnterIntoBox(QLineEdit* box, const QString& text, bool pasted) {
    box->clear();
    if (pasted)
        PasteInto(box, text);
    else
        box->setText(text);
}

}  // namespace testing_support
