#include "platform/ui/screen_activation.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

const char* const kHandsWorkBack = "handsWorkBackToItsOpener";

// A message or input box: the screen's own question or a check's refusal,
// after which the cursor stays where the box left it.
bool isBox(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QInputDialog*>(window);
}

bool ownedBy(const QWidget* screen, const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == screen) return true;
    return false;
}

// Whether the screen's activation follows the close of a window that took
// over from it: a window that hands the work back (its return window, its
// customer master) does, as does any window of another screen; a box, a
// dialog the screen waits for an answer from (a search, the pack
// quantities, the payment), after which the cursor stays where the screen
// asked from, and a window of its own (a list or calendar dropped open) do
// not.
bool activationFollows(const QWidget* screen, const QWidget* window) {
    if (isBox(window)) return false;
    if (window->property(kHandsWorkBack).toBool()) return true;
    return !window->isModal() && !ownedBy(screen, window);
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
                                 activationFollows(screen_, QApplication::activeWindow());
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

void HandsWorkBack(QWidget* window) {
    window->setProperty(kHandsWorkBack, true);
}

void OnActivation(QWidget* screen, std::function<void()> handler) {
    new ActivationWatch(screen, std::move(handler));
}

}  // namespace platform
