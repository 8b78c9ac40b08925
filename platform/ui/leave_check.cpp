#include "platform/ui/leave_check.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>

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
        if (checking_) return false;
        if (event->type() == QEvent::FocusIn) followFocus();
        if (event->type() == QEvent::Hide) stopFollowing();
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The keyboard gone to another window (a click there, a window opened
        // by the toolbar or the menus, Ctrl+Tab) never pulls it back from there.
        if (FocusGoesToOtherWindow(control_) || FocusGoesToFrameOf(control_)) return false;
        if (!QApplication::focusWidget() && !userLeaves(reason)) return false;  // no window
        stopFollowing();
        if (userLeaves(reason)) runCheck(reason);
        return QObject::eventFilter(watched, event);
    }

  private:
    // While the user is in the control, where the keyboard goes is followed:
    // away to another window, it is checked as it comes back to another
    // control of its own window (a click straight into the next box), as
    // leaving it there would have been; back to the control itself, or to
    // the window's frame, it asks nothing until the user moves on.
    void followFocus() {
        away_ = false;
        if (!following_)
            following_ = connect(qApp, &QApplication::focusChanged, this,
                                 [this](QWidget*, QWidget* now) { focusMoved(now); });
    }

    void stopFollowing() {
        disconnect(std::exchange(following_, {}));
        away_ = false;
    }

    void focusMoved(QWidget* now) {
        if (checking_) return;
        if (!now || WorkWindowOf(now) != WorkWindowOf(control_)) {
            away_ = true;
            return;
        }
        if (now == control_ || control_->isAncestorOf(now)) away_ = false;
        if (now == control_ || control_->isAncestorOf(now) || now->isAncestorOf(control_)) return;
        const bool cameBack = away_;
        stopFollowing();
        if (cameBack) runCheck(Qt::MouseFocusReason);
    }

    void runCheck(Qt::FocusReason reason) {
        checking_ = true;
        const bool valid = check_(reason);
        checking_ = false;
        if (!valid)
            QTimer::singleShot(0, control_, [control = QPointer<QWidget>(control_)] {
                if (control) control->setFocus();
            });
    }

    QWidget* control_;
    std::function<bool(Qt::FocusReason)> check_;
    bool checking_ = false;
    bool away_ = false;
    QMetaObject::Connection following_;
};

bool menuFocusReason(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// A menu dropped open, or the menu bar given the keys, while a control has
// the focus.
bool focusGoesToMenus(const QFocusEvent* event) {
    if (event->reason() == Qt::MenuBarFocusReason) return true;
    return event->reason() == Qt::PopupFocusReason &&
           qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool isMenu(const QObject* object) {
    return qobject_cast<const QMenu*>(object) || qobject_cast<const QMenuBar*>(object);
}

// The control keeps the focus while the menus have it: it learns nothing of
// the menu taking it or giving it back. Only when the focus goes on from the
// menus to another control of its window is it told that it was left, as the
// user left it.
class MenusAreNotLeaving : public QObject {
  public:
    explicit MenusAreNotLeaving(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusOut && type != QEvent::FocusIn) || !watched->isWidgetType() ||
            isMenu(watched))
            return false;
        auto* focus = static_cast<QFocusEvent*>(event);
        if (type == QEvent::FocusOut) {
            if (!focusGoesToMenus(focus)) return false;
            kept_ = static_cast<QWidget*>(watched);
            return true;
        }
        const QPointer<QWidget> kept = std::exchange(kept_, nullptr);
        if (kept == watched) return menuFocusReason(focus->reason());
        // A menu item that opens or raises another window leaves the control
        // where it was, in its own window: it is checked when the user comes
        // back and moves on from it, as a window changed by the mouse leaves
        // it.
        if (kept && WorkWindowOf(kept) == WorkWindowOf(static_cast<QWidget*>(watched))) {
            QFocusEvent left(QEvent::FocusOut, focus->reason());
            QCoreApplication::sendEvent(kept, &left);
        }
        return false;
    }

  private:
    QPointer<QWidget> kept_;  // the control the menus took the focus from
};

bool isModalShow(const QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    return widget->isWindow() && (widget->isModal() || widget->testAttribute(Qt::WA_ShowModal));
}

bool isPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick;
}

// Notes a modal window shown while it lives.
class ModalWatch : public QObject {
  public:
    ModalWatch() { qApp->installEventFilter(this); }
    bool cameUp = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isModalShow(watched, event)) cameUp = true;
        return false;
    }
};

// The window system hands a press to the program's window first, then the
// window to the control under the mouse, each with the press's time stamp:
// a modal window shown in between ends the press.
class PressesEndedByBoxes : public QObject {
  public:
    explicit PressesEndedByBoxes(QObject* owner) : QObject(owner) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isModalShow(watched, event) && pending_) {
            pending_ = false;
            ended_ = pendingStamp_;
        }
        if (!isPress(event)) return false;
        const quint64 stamp = static_cast<QMouseEvent*>(event)->timestamp();
        if (!watched->isWidgetType()) {
            if (event->type() == QEvent::MouseButtonPress) {
                pending_ = true;
                pendingStamp_ = stamp;
            }
            return false;
        }
        if (pending_ && stamp == pendingStamp_) pending_ = false;
        if (!ended_ || stamp != *ended_) return false;
        event->accept();
        return true;
    }

  private:
    bool pending_ = false;  // a press the window has and its control not yet
    quint64 pendingStamp_ = 0;
    std::optional<quint64> ended_;  // the press a box ended
};

}  // namespace

void InstallMenusAreNotLeaving(QObject* owner) {
    new MenusAreNotLeaving(owner);
}

void InstallPressesEndedByBoxes(QObject* owner) {
    new PressesEndedByBoxes(owner);
}

bool ModalCameUpDuring(const std::function<void()>& action) {
    ModalWatch watch;
    action();
    return watch.cameUp;
}

void ValidateOnLeave(QWidget* control, std::function<bool()> check) {
    ValidateOnLeave(control, [check = std::move(check)](Qt::FocusReason) { return check(); });
}

void ValidateOnLeave(QWidget* control, std::function<bool(Qt::FocusReason)> check) {
    control->installEventFilter(new LeaveCheck(control, std::move(check)));
}

}  // namespace platform
