#include "platform/ui/closing_window.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

constexpr const char* kCloseWithScreenName = "closeWithScreen";

class CloseWithScreenFilter : public QObject {
  public:
    explicit CloseWithScreenFilter(QMdiSubWindow* window)
        : QObject(window), window_(window), screen_(window->widget()) {
        setObjectName(QLatin1String(kCloseWithScreenName));
        window->installEventFilter(this);
        screen_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Close) {
            // The window asks its screen itself; nothing to follow.
            windowClosing_ = true;
            forgetLater();
        } else if (watched == screen_ && event->type() == QEvent::Close) {
            screenClosing_ = !windowClosing_;
            forgetLater();
        } else if (watched == screen_ && event->type() == QEvent::Hide) {
            // A close the screen accepted hides it at once.
            if (screenClosing_ && screen_ && screen_->isHidden()) closeWindow();
            screenClosing_ = false;
        }
        return false;
    }

  private:
    // A close that was refused leaves no mark for a later hide.
    void forgetLater() {
        QTimer::singleShot(0, this, [this] {
            windowClosing_ = false;
            screenClosing_ = false;
        });
    }

    // The screen is still closing: the window's own close does not ask it
    // again.
    void closeWindow() {
        screenClosing_ = false;
        if (!window_ || window_->isHidden()) return;
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->close();
    }

    QPointer<QMdiSubWindow> window_;
    QPointer<QWidget> screen_;
    bool windowClosing_ = false;
    bool screenClosing_ = false;
};

}  // namespace

void CloseWithScreen(QMdiSubWindow* window) {
    if (!window || !window->widget() ||
        window->findChild<QObject*>(QLatin1String(kCloseWithScreenName),
                                    Qt::FindDirectChildrenOnly))
        return;
    new CloseWithScreenFilter(window);
}

}  // namespace platform
