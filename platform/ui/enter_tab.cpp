#include "platform/ui/enter_tab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "platform/ui/focus_frame.h"
#include "platform/ui/tags.h"

namespace platform {

namespace {

const char* const kEnterAsTabName = "enterAsTabFilter";
const char* const kDropDownName = "dropDownOnFocusFilter";

bool HasHelper(const QObject* owner, const char* name) {
    return owner->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly) != nullptr;
}

// The release of a press handed to a control, which the window system gives
// to the window that had the press (a list that has closed since): handed to
// the control too, so that the press and the release make its click.
class ReleaseFollows : public QObject {
  public:
    explicit ReleaseFollows(QWidget* control) : control_(control) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (done_ || (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
                      type != QEvent::KeyPress))
            return false;
        // Another press or a key first: that press had no release.
        done_ = true;
        qApp->removeEventFilter(this);
        deleteLater();
        if (type != QEvent::MouseButtonRelease || !control_) return false;
        const auto* release = static_cast<QMouseEvent*>(event);
        const QPointF global = release->globalPosition();
        QMouseEvent again(QEvent::MouseButtonRelease, control_->mapFromGlobal(global), global,
                          release->button(), release->buttons(), release->modifiers());
        QCoreApplication::sendEvent(control_, &again);
        return true;
    }

  private:
    QPointer<QWidget> control_;
    bool done_ = false;
};

// A mouse press handed to the control under it, as the window system hands
// one: the focus first, to the first control from there that takes it by a
// click, then the press, and the release that follows.
void PressAgain(QWidget* target, const QMouseEvent& press) {
    const QPointF global = press.globalPosition();
    const QPointer<QWidget> alive(target);
    for (QWidget* w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow()) break;
    }
    // The focus leaving a box runs its check, which may close the window.
    if (!alive) return;
    QMouseEvent again(QEvent::MouseButtonPress, target->mapFromGlobal(global), global,
                      press.button(), press.buttons(), press.modifiers());
    QCoreApplication::sendEvent(target, &again);
    new ReleaseFollows(target);
}

// The window a control belongs to: its child window inside the main window,
// else its own window. A press in another child window only closes the list,
// as the window system has it, and that window comes to the front by itself.
const QWidget* screenOf(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow()) return w;
    return nullptr;
}

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The window or MDI child window within which Tab moves the focus.
QWidget* TabRoot(QWidget* widget) {
    while (widget && !widget->isWindow() && widget->windowType() != Qt::SubWindow) {
        widget = widget->parentWidget();
    }
    return widget;
}

bool TakesTabFocus(QWidget* candidate, QWidget* root) {
    return (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy() &&
           candidate->isEnabled() && candidate->isVisibleTo(root) && root->isAncestorOf(candidate);
}

// A button that does its work when pressed; check boxes and option buttons
// are choices.
bool isPushButton(const QAbstractButton* button) {
    return !qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button);
}

class EnterAsTabFilter : public QObject {
  public:
    explicit EnterAsTabFilter(QWidget* screen) : QObject(screen), screen_(screen) {
        setObjectName(QLatin1String(kEnterAsTabName));
        // Application-wide, so that controls added later and the inner edits of
        // combo boxes and date pickers are covered; it acts only inside the screen.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return onKeyPress(watched, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                onFocusIn(watched, static_cast<QFocusEvent*>(event));
                return false;
            default:
                return false;
        }
    }

  private:
    // True when the widget lies on this screen and no inner screen of its own
    // has Enter as Tab installed.
    bool belongsHere(QWidget* widget) const {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (HasHelper(w, kEnterAsTabName)) return w == screen_;
            if (w->isWindow()) return false;
        }
        return false;
    }

    bool onKeyPress(QObject* watched, QKeyEvent* event) {
        if (event == resent_) return !isInsideResentControl(watched);
        if (!IsEnterKey(event)) return false;
        // Only the first delivery, to the focused widget; the screen and its
        // parents see the key again when a "NOENTER" control leaves it.
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver || receiver != QApplication::focusWidget() || !belongsHere(receiver)) {
            return false;
        }
        QWidget* control = ControlOf(receiver);
        if (KeepsEnter(control)) return false;
        // Enter on a button presses it, as Space does; only the controls that
        // take text or a choice pass the focus on.
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && isPushButton(button)) {
            button->click();
            event->accept();
            return true;
        }

        // The control handles Enter first; the Tab key comes after the
        // current key handler has returned.
        QPointer<EnterAsTabFilter> self(this);
        resent_ = event;
        resentReceiver_ = receiver;
        resentControl_ = control;
        QCoreApplication::sendEvent(receiver, event);
        if (!self) return true;
        resent_ = nullptr;
        QWidget* focused = QApplication::focusWidget();
        if (focused && belongsHere(focused)) FocusNextControl(focused);
        event->accept();
        return true;
    }

    // While the control handles Enter, it and its inner parts see the key;
    // the screen and its parents (a dialog's default button) do not.
    bool isInsideResentControl(QObject* watched) const {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !resentControl_) return false;
        return w == resentReceiver_ || w == resentControl_ || resentControl_->isAncestorOf(w);
    }

    void onFocusIn(QObject* watched, QFocusEvent* event) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || ControlOf(edit) != edit) return;
        if (event->reason() == Qt::PopupFocusReason ||
            event->reason() == Qt::ActiveWindowFocusReason) {
            return;
        }
        if (belongsHere(edit)) edit->selectAll();
    }

    QWidget* screen_;
    QEvent* resent_ = nullptr;
    QPointer<QWidget> resentReceiver_;
    QPointer<QWidget> resentControl_;
};

// A list dropped open lies below its box, not over it: the box goes on
// showing what it holds, so that an item merely shown in the open list is not
// taken for the one chosen. Where the screen has no room below, it stays
// where the box put it.
void PlaceListBelowBox(QComboBox* combo, QWidget* list) {
    const QPoint below = combo->mapToGlobal(QPoint(0, combo->height()));
    if (list->y() >= below.y()) return;
    const QScreen* screen = combo->screen();
    if (screen && below.y() + list->height() > screen->availableGeometry().bottom() + 1) return;
    list->move(list->x(), below.y());
}

class DropDownFilter : public QObject {
  public:
    explicit DropDownFilter(QComboBox* combo) : QObject(combo), combo_(combo) {
        setObjectName(QLatin1String(kDropDownName));
        list_ = combo->view();
        list_->installEventFilter(this);
        popup_ = list_->window();
        popup_->installEventFilter(this);
        combo->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == popup_ && event->type() == QEvent::Show) PlaceListBelowBox(combo_, popup_);
        if (watched == popup_ && event->type() == QEvent::MouseButtonPress)
            return pressOutside(static_cast<QMouseEvent*>(event));
        if (watched == list_ && event->type() == QEvent::Show) steered_ = false;
        if (watched == list_ && event->type() == QEvent::KeyPress)
            return keyInList(static_cast<QKeyEvent*>(event));
        if (watched == combo_ && event->type() == QEvent::FocusOut) {
            focusReturns_ = FocusGoesToFrameOf(combo_);
            // Only the hand-back that follows at once; a later entry opens.
            if (focusReturns_) QTimer::singleShot(0, this, [this] { focusReturns_ = false; });
            return false;
        }
        if (watched != combo_ || event->type() != QEvent::FocusIn) return false;
        // The focus handed back by the child window around the screen after
        // a click on a control that takes none (Close): not an entry.
        if (std::exchange(focusReturns_, false)) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        // After the focus change has finished, as an F4 key press expects.
        QMetaObject::invokeMethod(
            combo_,
            [combo = combo_] {
                if (combo->hasFocus() && combo->isVisible() && !combo->view()->isVisible()) {
                    combo->showPopup();
                }
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    bool keyInList(QKeyEvent* key) {
        if (!list_->isVisible()) return false;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return leaveByTab(key);
        if (typedIntoList(key)) return true;
        steered_ = true;
        return false;
    }

    // Tab in the open list moves on, as it does from the closed box: the
    // item the user moved to in the list is taken, as Enter takes it, and
    // the box is left as Tab leaves it, with its check.
    bool leaveByTab(QKeyEvent* key) {
        const QModelIndex moved = list_->currentIndex();
        const int row = steered_ && moved.isValid() ? moved.row() : -1;
        combo_->hidePopup();
        if (row >= 0) {
            combo_->setCurrentIndex(row);
            emit combo_->activated(row);
            emit combo_->textActivated(combo_->itemText(row));
        }
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(combo_, &again);
        return true;
    }

    // A character typed while the list of an editable box is open belongs
    // to the box: the list closes and the box takes the key, so that a name
    // typed fast keeps every letter. Keys that move in the list stay there.
    bool typedIntoList(QKeyEvent* key) {
        QLineEdit* edit = combo_->lineEdit();
        if (!edit) return false;
        const bool character = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!character && key->key() != Qt::Key_Backspace) return false;
        combo_->hidePopup();
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        static_cast<ushort>(key->count()));
        QCoreApplication::sendEvent(combo_, &again);
        return true;
    }

    // A press outside the open list and its box closes the list and is also
    // the click the user meant: the button pressed acts at once, as it does
    // when no list is open, instead of a first click lost on the list.
    bool pressOutside(const QMouseEvent* press) {
        const QPoint global = press->globalPosition().toPoint();
        if (popup_->rect().contains(popup_->mapFromGlobal(global)) ||
            combo_->rect().contains(combo_->mapFromGlobal(global)))
            return false;
        QWidget* target = QApplication::widgetAt(global);
        if (!target || screenOf(target) != screenOf(combo_) || !target->isEnabled()) return false;
        combo_->hidePopup();
        PressAgain(target, *press);
        return true;
    }

    QComboBox* combo_;
    QPointer<QAbstractItemView> list_;
    QPointer<QWidget> popup_;
    bool focusReturns_ = false;
    // Whether the user moved in the list since it dropped open.
    bool steered_ = false;
};

}  // namespace

bool FocusGoesToFrameOf(const QWidget* control) {
    const QWidget* next = QApplication::focusWidget();
    return next && next != control && next->isAncestorOf(control);
}

bool KeepsEnter(const QWidget* control) {
    return Tag(control) == QLatin1String("NOENTER");
}

QWidget* ControlOf(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* parent = widget->parentWidget();
    if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) return parent;
    return widget;
}

void FocusNextControl(QWidget* from) {
    if (!from) return;
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == from || from->isAncestorOf(focused))) from = focused;
    QWidget* root = TabRoot(from);
    if (!root) return;
    QWidget* control = ControlOf(from);
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (ControlOf(w) != control && TakesTabFocus(w, root)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void InstallEnterAsTab(QWidget* screen) {
    if (!screen || HasHelper(screen, kEnterAsTabName)) return;
    new EnterAsTabFilter(screen);
}

void DropDownOnFocus(QComboBox* combo) {
    if (!combo || HasHelper(combo, kDropDownName)) return;
    new DropDownFilter(combo);
}

}  // namespace platform
