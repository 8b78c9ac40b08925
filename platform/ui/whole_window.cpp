#include "platform/ui/whole_window.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>

namespace platform {
namespace {

constexpr const char* kKeepWholeName = "keepWhole";

void growToFit(QMdiSubWindow* window) {
    QWidget* screen = window->widget();
    if (!screen) return;
    const QSize need = screen->minimumSizeHint().expandedTo(screen->minimumSize());
    const QSize have = screen->size();
    const QSize grow = need.expandedTo(have) - have;
    if (grow.isNull()) return;
    window->resize(window->size() + grow);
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

void KeepWhole(QMdiSubWindow* window) {
    if (!window || !window->widget() ||
        window->findChild<QObject*>(QLatin1String(kKeepWholeName), Qt::FindDirectChildrenOnly))
        return;
    new KeepWholeFilter(window);
    growToFit(window);
}

}  // namespace platform
