#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include "core/row_progress.h"
#include "core/ui/progress_bar.h"
#include "support/paint_count.h"

namespace {

// A window whose bar is hidden until a run inside a click shows it.
struct WindowWithBar {
    WindowWithBar() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Generating Report please Wait."), &window));
        bar = new QProgressBar(&window);
        bar->hide();
        layout->addWidget(bar);
        window.resize(300, 120);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    QProgressBar* bar = nullptr;
};

TEST(BarProgress, ShowsTheBarInItsPlaceAtOnceAndFollowsEachStep) {
    WindowWithBar w;
    const core::RowProgress progress = core::ui::BarProgress(w.bar);
    core::ProgressSteps steps(progress, 4);
    // No event is handled between the steps, as inside a click.
    const QRect placed = w.bar->geometry();
    EXPECT_TRUE(w.bar->isVisible());
    EXPECT_EQ(w.bar->maximum(), 4);
    EXPECT_EQ(w.bar->value(), 0);
    steps.Step();
    steps.Step();
    EXPECT_EQ(w.bar->value(), 2);
    QApplication::processEvents();
    EXPECT_EQ(placed, w.bar->geometry());
}

// A run of thousands of rows: the bar takes the latest step each time the
// window paints, not every row (each value set measures the bar's text and
// may paint it), and ends full.
TEST(BarProgress, ALongRunMovesAtEachPaintAndEndsFull) {
    WindowWithBar w;
    int changes = 0;
    QObject::connect(w.bar, &QProgressBar::valueChanged, [&changes] { ++changes; });
    const core::RowProgress progress = core::ui::BarProgress(w.bar);
    constexpr int kRows = 20000;
    core::ProgressSteps steps(progress, kRows);
    steps.Step();
    EXPECT_EQ(w.bar->value(), 1);  // the first move shows at once
    for (int row = 2; row < kRows / 2; ++row) steps.Step();
    EXPECT_LT(changes, 100);
    QThread::msleep(60);  // past the paint interval
    steps.Step();
    EXPECT_EQ(w.bar->value(), kRows / 2);
    for (int row = kRows / 2 + 1; row <= kRows; ++row) steps.Step();
    EXPECT_EQ(w.bar->value(), kRows);
}

// Each paint of the bar is one paint of its window: a step neither paints
// the bar by itself nor twice.
TEST(BarProgress, TheBarPaintsOnceWithItsWindow) {
    WindowWithBar w;
    const testing_support::PaintCount paints(w.bar);
    const core::RowProgress progress = core::ui::BarProgress(w.bar);
    core::ProgressSteps steps(progress, 1000);
    EXPECT_EQ(paints.count(), 1);
    steps.Step();  // the first move, painted at once
    EXPECT_EQ(paints.count(), 2);
    for (int row = 2; row <= 1000; ++row) steps.Step();
    EXPECT_EQ(paints.count(), 2);  // the end waits for the window's paint
    QApplication::processEvents();
    EXPECT_EQ(paints.count(), 3);
    EXPECT_EQ(w.bar->value(), 1000);
}

TEST(BarProgress, AnEmptyRunShowsAFullRangeOfOneAndAGoneBarIsLeftAlone) {
    WindowWithBar w;
    core::RowProgress progress = core::ui::BarProgress(w.bar);
    progress(0, 0);
    EXPECT_EQ(w.bar->maximum(), 1);
    EXPECT_EQ(w.bar->value(), 0);
    delete w.bar;
    progress(1, 2);  // the window closed under the run
}

}  // namespace
