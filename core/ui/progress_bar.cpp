#include "core/ui/progress_bar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <algorithm>
#include <memory>

namespace core::ui {

namespace {

constexpr qint64 kPaintIntervalMs = 50;
// A run of up to this many steps shows each step as it comes.
constexpr int kEveryStepUpTo = 100;

// The step is painted with the window, when it next paints: a bar whose
// value changes its look paints itself and, with it, all its window has
// changed since it last painted, there and then.
void ShowStep(QProgressBar* bar, int done, int total) {
    const int maximum = std::max(total, 1);
    const bool updates = bar->updatesEnabled();
    bar->setUpdatesEnabled(false);
    if (bar->maximum() != maximum || bar->minimum() != 0) bar->setRange(0, maximum);
    bar->setValue(std::clamp(done, 0, maximum));
    bar->setUpdatesEnabled(updates);
    bar->setVisible(true);
}

// Lays out and paints the bar's window where it changed (a text set inside
// the click moves its neighbours only once the layout runs), the bar with
// it, without handling anything else.
void PaintNow(QProgressBar* bar) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(bar->window(), QEvent::UpdateRequest);
}

// Whether a step is shown before the window is due to paint: the start, the
// end, a step back and each step of a short run. Setting a bar's value
// measures its text and, at each whole percent, paints the bar there and
// then; for a run of thousands of rows that costs more than the rows, and
// the user sees the bar only when the window paints.
bool ShowsAtOnce(const QProgressBar* bar, int done, int total) {
    return total <= kEveryStepUpTo || done <= 0 || done >= total || done < bar->value();
}

}  // namespace

core::RowProgress BarProgress(QProgressBar* bar) {
    QPointer<QProgressBar> shown(bar);
    auto sincePaint = std::make_shared<QElapsedTimer>();
    return [shown, sincePaint](int done, int total) {
        if (!shown) return;
        // The bar's first move off its start is painted at once: the user
        // sees from the first step that the run is under way.
        const bool firstMove = done > 0 && shown->value() <= 0;
        const bool paintDue =
            firstMove || !sincePaint->isValid() || sincePaint->elapsed() >= kPaintIntervalMs;
        if (!paintDue && !ShowsAtOnce(shown, done, total)) return;
        ShowStep(shown, done, total);
        if (!paintDue) return;
        sincePaint->start();
        PaintNow(shown);
    };
}

}  // namespace core::ui
