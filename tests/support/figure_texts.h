#pragma once
// The texts a shop's staff type or paste into a figure's cell or box, and
// what the one reader makes of each: the figure taken, or the box that
// refuses it. Every screen's figure test walks the same table.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"

namespace testing_support {

struct FigureText {
    QString text;
    bool taken;  // read as `figure`; else refused with `box`
    double figure;
    QString box;
};

inline QString NotANumberBox(const QString& text) {
    return "\"" + text +
           "\" is not a number. Type the figure in digits, with a point before "
           "the paise.";
}
inline QString TooLargeBox(const QString& text) {
    return text + " is too large. A figure can be at most 99999999999.99.";
}
inline QString BelowZeroBox(const QString& text) {
    return "\"" + text + "\" is below zero. The figure here is 0 or more.";
}
inline const QString kWorkedOutTooLarge =
    "The figures worked out from it would be too large. A figure can be at most 99999999999.99.";

// Texts refused wherever a figure is read.
inline std::vector<FigureText> RefusedFigureTexts() {
    std::vector<FigureText> texts;
    for (const char* large : {"1e20", "99999999999999999999", "1e309", "100000000000"})
        texts.push_back({large, false, 0, TooLargeBox(large)});
    for (const char* odd : {"inf", "nan", "12abc", "2\n5", "10,00"})
        texts.push_back({odd, false, 0, NotANumberBox(QString(odd).trimmed())});
    return texts;
}

// Texts read as the figure they show.
inline std::vector<FigureText> TakenFigureTexts() {
    return {{"1,000", true, 1000, {}}, {"1,00,000", true, 100000, {}}, {"0.005", true, 0.005, {}}};
}

// A minus where the keys take no sign.
inline FigureText NegativeFigureText() {
    return {"-5", false, 0, BelowZeroBox("-5")};
}

// A text entered into a cell and refused: its one box, with the reader's
// text, and the editor still open on it, which is then closed.
inline void ExpectRefusedInEditor(const BoxRecorder& boxes, const FigureText& t,
                                  platform::GridCellEditor* editor) {
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, t.box);
    EXPECT_TRUE(editor->isVisible());
    editor->Close();
}

// The texts of the table, each to be typed and pasted.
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
