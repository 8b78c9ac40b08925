#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include "core/row_progress.h"
#include "core/ui/progress_bar.h"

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
