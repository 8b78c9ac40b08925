// Tab and Shift+Tab leave the grid for the next and previous control of the
// window, whatever the screen does with the grid's other keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/flexgrid.h"

namespace {

// A screen's key handling that takes every key typed on its grid, as a
// screen showing a saved document does.
class TakesEveryKey : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::KeyPress; }
};

TEST(FlexGridTab, TabAndShiftTabLeaveTheGridWhateverTheScreenTakes) {
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* before = new QLineEdit;
    auto* grid = new platform::FlexGrid;
    auto* after = new QLineEdit;
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    TakesEveryKey screenKeys;
    grid->installEventFilter(&screenKeys);
    screen.show();
    QApplication::setActiveWindow(&screen);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    for (const Case& c : {Case{Qt::Key_Tab, Qt::NoModifier, after},
                          Case{Qt::Key_Backtab, Qt::ShiftModifier, before}}) {
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
    }
    // Other keys stay the screen's: the grid keeps the focus.
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// A grid cleared down to its heading and its one empty line, as a screen
// clears it for a new document, entered by a key: the cursor is on the
// first line's first column, where typing goes, not on the heading. A click
// keeps the cell it picks.
TEST(FlexGridTab, AGridEnteredByAKeyStartsOnItsFirstLineNotItsHeading) {
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* before = new QLineEdit;
    auto* grid = new platform::FlexGrid;
    layout->addWidget(before);
    layout->addWidget(grid);
    grid->setCols(4);
    screen.show();
    QApplication::setActiveWindow(&screen);
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        before->setFocus();
        grid->setRows(1);
        grid->setRows(2);
        ASSERT_EQ(grid->Row(), 0);
        grid->setFocus(reason);
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->Col(), 1);
    }
}

}  // namespace
