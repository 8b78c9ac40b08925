// Child windows open at the size their screen asked for, grown to its
// minimum, and stand inside the main window's work area, also when they
// grow later.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "platform/ui/figure_label.h"
#include "platform/ui/whole_window.h"

namespace {

class WholeWindow : public ::testing::Test {
  protected:
    // The main window is shown and settled first, so that the area has its real size when a test
    // opens a child window in it.
    void SetUp() override {
        area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(900, 600);
        main.show();
        settle();
    }
    static void settle() {
        // Handling one event can post others, such as a layout request after a new minimum width,
        // so one pass may not be enough.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // A screen that asks for a place and size and cannot be narrower than
    // its minimum width.
    static QWidget* screenAsking(const QRect& asked, int minimumWidth = 0) {
        // The layout passes the label's minimum width on to the screen and adds its margins, which
        // is why the tests expect at least that width and not exactly it.
        auto* screen = new QWidget;
        auto* label = new QLabel(QStringLiteral("Figures"), screen);
        label->setMinimumWidth(minimumWidth);
        (new QVBoxLayout(screen))->addWidget(label);
        screen->setGeometry(asked);
        return screen;
    }
    // Child windows are placed in the viewport's coordinates, so their geometry can be compared
    // with this directly.
    QRect workArea() const { return area->viewport()->rect(); }

    QMainWindow main;
    QMdiArea* area = nullptr;
};

TEST_F(WholeWindow, OpensAtTheAskedSizeWhereItAsked) {
    QWidget* screen = screenAsking({20, 30, 600, 250});
    QMdiSubWindow* window = platform::OpenWhole(area, screen);
    window->show();
    settle();
    // The size asked for is the screen's own, without the window frame; the position is that of
    // the framed window.
    EXPECT_EQ(screen->size(), QSize(600, 250));
    EXPECT_EQ(window->pos(), QPoint(20, 30));
}

TEST_F(WholeWindow, NeverOpensLargerThanTheWorkAreaNorOutsideIt) {
    // The main window is 900 by 600. The second case would end at 700 + 400 = 1100 and 500 + 300 =
    // 800, past both edges.
    const struct {
        const char* what;
        QRect asked;
    } cases[] = {
        {"wider and taller than the area", {0, 0, 2000, 1500}},
        {"asked past the right and bottom edges", {700, 500, 400, 300}},
    };
    for (const auto& c : cases) {
        QMdiSubWindow* window = platform::OpenWhole(area, screenAsking(c.asked));
        window->show();
        settle();
        EXPECT_TRUE(workArea().contains(window->geometry())) << c.what;
        window->close();
    }
}

TEST_F(WholeWindow, GrowsToItsMinimumAndStaysInsideWhenItGrowsLater) {
    // Asked at x = 600 with a minimum of 550, the window would reach at least 1150, so it must
    // move left to fit. The later minimum of 700 leaves at most 200 to its left.
    QWidget* screen = screenAsking({600, 0, 500, 100}, 550);
    QMdiSubWindow* window = platform::OpenWhole(area, screen);
    window->show();
    settle();
    EXPECT_GE(screen->width(), 550);
    screen->findChild<QLabel*>()->setMinimumWidth(700);
    settle();
    EXPECT_GE(screen->width(), 700);
    EXPECT_TRUE(workArea().contains(window->geometry()));
}

TEST(FigureLabel, ShowsTheWidestAmountWholeInItsFrame) {
    for (const QFrame::Shape shape : {QFrame::NoFrame, QFrame::Panel}) {
        QLabel label;
        label.setFrameShape(shape);
        label.setFrameShadow(QFrame::Sunken);
        // Fitted after the frame is set, since a frame takes width too, and before the text is
        // set, so the width cannot come from the label's own text.
        platform::FitWidestFigure(&label);
        label.setText(QStringLiteral("99999999999.99"));
        label.resize(label.minimumWidth(), label.sizeHint().height());
        EXPECT_TRUE(platform::IsFigureLabel(&label));
        // The label needs no more room than it was given.
        EXPECT_LE(label.sizeHint().width(), label.width()) << shape;
    }
}

}  // namespace
