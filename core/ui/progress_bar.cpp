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

void ShowStep(QProgressBar* bar, int done, int total) {
    const int maximum = std::max(total, 1);
    if (bar->maximum() != maximum || bar->minimum() != 0) bar->setRange(0, maximum);
    bar->setValue(std::clamp(done, 0, maximum));
    bar->setVisible(true);
}

// Lays out and paints the bar's window where it changed (a text set inside
// the click moves its neighbours only once the layout runs), without
// handling anything else.
void PaintNow(QProgressBar* bar) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(bar->window(), QEvent::UpdateRequest);
    bar->repaint();
}

}  // namespace

core::RowProgress BarProgress(QProgressBar* bar) {
    QPointer<QProgressBar> shown(bar);
    auto sincePaint = std::make_shared<QElapsedTimer>();
    return [shown, sincePaint](int done, int total) {
        if (!shown) return;
        ShowStep(shown, done, total);
        if (sincePaint->isValid() && sincePaint->elapsed() < kPaintIntervalMs) return;
        sincePaint->start();
        PaintNow(shown);
    };
}

}  // namespace core::ui
