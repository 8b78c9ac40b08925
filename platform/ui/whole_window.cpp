/*
 * Opens a screen as a child window large enough for its content and keeps it so while the content
 * changes. OpenWhole sizes and places the window, then KeepWhole attaches a filter that queues
 * growToFit whenever the screen is shown or its layout changes. Growth ends in holdInside, so the
 * work area has the last word: a screen needing more room than that is cut to it.
 */
#include "platform/ui/whole_window.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/ui/closing_window.h"

namespace platform {
namespace {

constexpr const char* kKeepWholeName = "keepWhole";

// The part of the main window child windows stand in; empty while the main
// window is not shown, when there is nothing to hold them in.
QRect workArea(const QMdiSubWindow* window) {
    const QMdiArea* area = window->mdiArea();
    if (!area || !area->isVisible()) return {};
    return area->viewport()->rect();
}

// The window no larger than the work area and moved inside it.
void holdInside(QMdiSubWindow* window) {
    const QRect area = workArea(window);
    // A maximized or minimized window has its size from that state, so it is left alone.
    if (area.isEmpty() || window->isMaximized() || window->isMinimized()) return;
    const QSize size = window->size().boundedTo(area.size());
    if (size != window->size()) window->resize(size);
    // QRect::right is left + width - 1, hence the + 1: in an area 800 wide a window 300 wide may
    // start at 500 at most, so x = 650 becomes 500. Bounding the size first keeps the upper limit
    // from falling below the lower.
    const QPoint place(qBound(area.left(), window->x(), area.right() + 1 - size.width()),
                       qBound(area.top(), window->y(), area.bottom() + 1 - size.height()));
    if (place != window->pos()) window->move(place);
}

// What the window adds around its screen: title bar and frame.
QSize frameOf(const QMdiSubWindow* window) {
    const QMargins frame = window->contentsMargins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

void growToFit(QMdiSubWindow* window) {
    QWidget* screen = window->widget();
    if (!screen) return;
    const QSize need = screen->minimumSizeHint().expandedTo(screen->minimumSize());
    const QSize have = screen->size();
    // Never negative, so the window only grows: a need of 400x200 against 300x250 adds 100x0.
    const QSize grow = need.expandedTo(have) - have;
    if (!grow.isNull()) window->resize(window->size() + grow);
    holdInside(window);
}

class KeepWholeFilter : public QObject {
  public:
    explicit KeepWholeFilter(QMdiSubWindow* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(kKeepWholeName));
        window->widget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (window_ && watched == window_->widget() &&
            (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) {
            // After the layout has taken in the change.
            QMetaObject::invokeMethod(
                this,
                [window = window_] {
                    // The window may be gone when the queued call runs; the copied QPointer is
                    // null then.
                    if (window) growToFit(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QPointer<QMdiSubWindow> window_;
};

}  // namespace

QSize AskedSize(const QWidget* screen) {
    if (!screen) return {};
    // Qt sets WA_Resized once a widget has been given a size explicitly; otherwise the layout's
    // hint is used.
    return screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint();
}

QMdiSubWindow* OpenWhole(QMdiArea* area, QWidget* screen) {
    if (!area || !screen) return nullptr;
    // Position and size are read before addSubWindow, which gives the screen a new parent and
    // places it anew.
    const QPoint place = screen->pos();
    const QSize asked = AskedSize(screen);
    QMdiSubWindow* window = area->addSubWindow(screen);
    const QSize need = screen->minimumSizeHint().expandedTo(screen->minimumSize());
    window->resize(asked.expandedTo(need) + frameOf(window));
    window->move(place);
    holdInside(window);
    KeepWhole(window);
    CloseWithScreen(window);
    return window;
}

void KeepWhole(QMdiSubWindow* window) {
    // A filter already attached is found by its name, so a second call adds no other.
    if (!window || !window->widget() ||
        window->findChild<QObject*>(QLatin1String(kKeepWholeName), Qt::FindDirectChildrenOnly))
        return;
    new KeepWholeFilter(window);
    growToFit(window);
}

}  // namespace platform
