#include "platform/ui/screen_activation.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

// A window the screen opened over itself: one it waits for (a box, a
// dialog run modally) or one it owns.
bool openedOver(const QWidget* screen, const QWidget* window) {
    if (window->isModal()) return true;
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == screen) return true;
    return false;
}

class ActivationWatch : public QObject {
  public:
    ActivationWatch(QWidget* screen, std::function<void()> handler)
        : QObject(screen), screen_(screen), handler_(std::move(handler)) {
        setObjectName(QStringLiteral("activationWatch"));
        screen->installEventFilter(this);
        followChildWindow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != screen_) return false;
        switch (event->type()) {
            case QEvent::ParentChange:
            case QEvent::Show:
                followChildWindow();
                break;
            case QEvent::WindowDeactivate:
                // The window that takes over is already the active one; none
                // (another program, or a moment between two windows) is no
                // window of ours.
                fromElsewhere_ = QApplication::activeWindow() &&
                                 !openedOver(screen_, QApplication::activeWindow());
                break;
            case QEvent::WindowActivate:
                if (std::exchange(fromElsewhere_, false) && inFront()) activate();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    bool inFront() const { return !sub_ || (area_ && area_->activeSubWindow() == sub_); }

    void followChildWindow() {
        auto* sub = qobject_cast<QMdiSubWindow*>(screen_->parentWidget());
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        if (sub == sub_ && area == area_) return;
        if (area_) disconnect(area_, nullptr, this, nullptr);
        sub_ = sub;
        area_ = area;
        if (!area_) return;
        lastActive_ = area_->activeSubWindow();
        connect(area_, &QMdiArea::subWindowActivated, this, &ActivationWatch::subWindowActivated);
    }

    // The area names no child window while the main window is inactive, and
    // its own child window again when it comes back: no change of window.
    void subWindowActivated(QMdiSubWindow* sub) {
        if (!sub) return;
        const bool cameForward = sub == sub_ && lastActive_ != sub_;
        lastActive_ = sub;
        if (cameForward) activate();
    }

    void activate() {
        if (running_ || !screen_->isVisible()) return;
        running_ = true;
        QPointer<ActivationWatch> self(this);
        handler_();
        if (self) running_ = false;
    }

    QWidget* screen_;
    std::function<void()> handler_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> lastActive_;
    bool fromElsewhere_ = true;  // a window of its own is first activated from elsewhere
    bool running_ = false;
};

}  // namespace

void OnActivation(QWidget* screen, std::function<void()> handler) {
    new ActivationWatch(screen, std::move(handler));
}

}  // namespace platform
