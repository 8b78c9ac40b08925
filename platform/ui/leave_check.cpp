#include "platform/ui/leave_check.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/ui/focus_frame.h"

namespace platform {

namespace {

bool userLeaves(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

class LeaveCheck : public QObject {
  public:
    LeaveCheck(QWidget* control, std::function<bool(Qt::FocusReason)> check)
        : QObject(control), control_(control), check_(std::move(check)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || checking_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!userLeaves(reason) || FocusGoesToFrameOf(control_)) return false;
        checking_ = true;
        const bool valid = check_(reason);
        checking_ = false;
        if (!valid)
            QTimer::singleShot(0, control_, [control = QPointer<QWidget>(control_)] {
                if (control) control->setFocus();
            });
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* control_;
    std::function<bool(Qt::FocusReason)> check_;
    bool checking_ = false;
};

}  // namespace

void ValidateOnLeave(QWidget* control, std::function<bool()> check) {
    ValidateOnLeave(control, [check = std::move(check)](Qt::FocusReason) { return check(); });
}

void ValidateOnLeave(QWidget* control, std::function<bool(Qt::FocusReason)> check) {
    control->installEventFilter(new LeaveCheck(control, std::move(check)));
}

}  // namespace platform
