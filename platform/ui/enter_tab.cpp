#include "platform/ui/enter_tab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <utility>

#include "platform/ui/focus_frame.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/tags.h"

namespace platform {

namespace {

const char* const kEnterAsTabName = "enterAsTabFilter";
const char* const kDropDownName = "dropDownOnFocusFilter";
const char* const kOpenListName = "openListKeysFilter";
// Set on an open list once the user moved in it with the keys.
const char* const kSteered = "steeredByKeys";
// Set on a button that Enter never moves to.
const char* const kPassedByEnter = "passedOverByEnter";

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
    const bool boxCameUp = ModalCameUpDuring([target] {
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (w->isWindow()) break;
        }
    });
    // The focus leaving a box runs its check, which may close the window, or
    // show a box that ends the press (it took the release).
    if (!alive || boxCameUp) return;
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

bool IsTabKey(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool IsBackwards(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
}

// The window or MDI child window within which Tab moves the focus.
QWidget* TabRoot(QWidget* widget) {
    while (widget && !widget->isWindow() && widget->windowType() != Qt::SubWindow) {
        widget = widget->parentWidget();
    }
    return widget;
}

// The window itself (a child window of the main window takes the focus) is
// none of its controls.
bool TakesTabFocus(QWidget* candidate, QWidget* root) {
    return candidate != root && (candidate->focusPolicy() & Qt::TabFocus) &&
           !candidate->focusProxy() && candidate->isEnabled() && candidate->isVisibleTo(root) &&
           root->isAncestorOf(candidate);
}

// A button that does its work when pressed; check boxes and option buttons
// are choices.
bool isPushButton(const QAbstractButton* button) {
    return !qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button);
}

// A box that would keep Tab for itself: a date picker steps through its day,
// month and year, a text area types the Tab.
bool wouldKeepTab(const QWidget* control) {
    return qobject_cast<const QDateTimeEdit*>(control) ||
           qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

// Shift+Tab goes back by the window's own order, as Tab goes on: Qt's own
// would stop on the edit of a list wherever the list was made editable
// (after the controls that follow it, say) and hand the keyboard to the
// list out of turn, skipping the boxes in between. A list of rows keeps
// Shift+Tab for its own cells.
bool goesBackByOwnOrder(const QWidget* control, const QKeyEvent* event) {
    return IsBackwards(event) && !qobject_cast<const QAbstractItemView*>(control);
}

bool isCommand(const QWidget* control) {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button && isPushButton(button);
}

// A box that only shows what the window works out (a net amount): Enter
// passes it as it passes a button.
bool isReadOnlyBox(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control)) return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->isReadOnly();
    return false;
}

// Where Enter stops on its walk through a window's boxes: a control that
// takes text or a choice.
bool isEnterStop(QWidget* control) {
    return !isCommand(control) && !isReadOnlyBox(control);
}

bool isPassedOver(const QWidget* control) {
    return control->property(kPassedByEnter).toBool();
}

// The next (or previous) control in tab order inside the window for which
// `wanted` holds; nullptr when the window's order ends first (with
// `wrap`, the search goes on round from the window's start).
QWidget* NeighbourControl(QWidget* from, bool forward, bool wrap,
                          const std::function<bool(QWidget*)>& wanted) {
    QWidget* root = TabRoot(from);
    if (!root) return nullptr;
    QWidget* control = ControlOf(from);
    const auto step = [forward](QWidget* w) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    for (QWidget* w = step(from); w && w != from; w = step(w)) {
        // The window's order ends where it comes back to the window itself.
        if (!wrap && (w == root || !root->isAncestorOf(w))) return nullptr;
        if (ControlOf(w) != control && TakesTabFocus(w, root) && wanted(ControlOf(w)))
            return ControlOf(w);
    }
    return nullptr;
}

// A push button Enter may end its walk on.
bool isEnterEnd(QWidget* control) {
    return isCommand(control) && !isPassedOver(control);
}

bool isDefaultButton(QWidget* control) {
    const auto* button = qobject_cast<const QPushButton*>(control);
    return button && button->isDefault() && !isPassedOver(button);
}

// The button that runs or saves the window, where Enter ends its walk after
// the window's last box (`from` is that box or follows it): the dialog's
// default button where it stands after that box, else the first button
// after it, else (a window that puts its buttons before some of its boxes,
// as the report windows put Ok and Close before their own choices) its first
// button in tab order.
QWidget* OkOfWindow(QWidget* from) {
    if (QWidget* preset = NeighbourControl(from, true, false, isDefaultButton)) return preset;
    return NeighbourControl(from, true, true, isEnterEnd);
}

// The focused part of the control when the focus lies inside it.
QWidget* FocusedPartOf(QWidget* from) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == from || from->isAncestorOf(focused))) return focused;
    return from;
}

void FocusNeighbour(QWidget* from, bool forward) {
    if (!from) return;
    from = FocusedPartOf(from);
    if (QWidget* next = NeighbourControl(from, forward, true, [](QWidget*) { return true; }))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The combo box whose list the widget is, open or not; nullptr for any other.
QComboBox* ComboOfList(QObject* watched) {
    auto* list = qobject_cast<QAbstractItemView*>(watched);
    if (!list) return nullptr;
    auto* combo = qobject_cast<QComboBox*>(list->window()->parentWidget());
    return combo && combo->view() == list ? combo : nullptr;
}

// The combo box whose open list the widget is; nullptr for any other.
QComboBox* ComboOfOpenList(QObject* watched) {
    auto* list = qobject_cast<QAbstractItemView*>(watched);
    return list && list->isVisible() ? ComboOfList(list) : nullptr;
}

// Closes the open list, taking its item at row (none below 0) as a choice
// made in the list is taken.
void TakeFromList(QComboBox* combo, int row) {
    combo->hidePopup();
    if (row < 0) return;
    combo->setCurrentIndex(row);
    // The item chosen replaces a text typed over it, even its own.
    if (combo->isEditable()) combo->setEditText(combo->itemText(row));
    emit combo->activated(row);
    emit combo->textActivated(combo->itemText(row));
}

// The key again, to the box the list has closed over.
void SendToBox(QComboBox* combo, QKeyEvent* key) {
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(combo, &again);
}

// A key of the window rather than of the list: a function key (F4 excepted,
// which opens and closes the list) or Alt and a letter or digit (an access
// key). In an open list it acts as from the closed box: F12 saves, Alt+S
// presses Save.
bool IsWindowKey(const QKeyEvent* key) {
    const int k = key->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35) return k != Qt::Key_F4;
    const bool alnum = (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
    return alnum && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// Closes the open list as Tab leaves it: the item the user moved to with the
// keys is taken, one the mouse merely passes over is not.
void CloseListAsLeft(QComboBox* combo) {
    const QModelIndex lit = combo->view()->currentIndex();
    const bool steered = combo->view()->property(kSteered).toBool();
    TakeFromList(combo, steered && lit.isValid() ? lit.row() : -1);
}

// A window key in an open list closes the list already as the key is offered
// to the shortcuts, so that the window's shortcuts and access keys, which do
// not act while a list holds the keyboard, take it; the key itself, which
// the window system still hands to the closed list, goes on to the box
// (KeyToBoxOfClosedList). A line's list over a grid's cell ("NOENTER") is an
// open cell, which a save the key asks takes as Enter takes it: the list
// closes as Enter closes it. True when the list was closed.
bool CloseListForWindowKey(QComboBox* combo, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !IsWindowKey(static_cast<QKeyEvent*>(event)))
        return false;
    if (KeepsEnter(combo))
        CloseListAsEntered(combo);
    else
        CloseListAsLeft(combo);
    return true;
}

// A window key that comes to a list closed by it goes to its box, where the
// window sees it as from the closed box. True when it went there.
bool KeyToBoxOfClosedList(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QComboBox* combo = ComboOfList(watched);
    if (!combo || combo->view()->isVisible() || !IsWindowKey(key)) return false;
    SendToBox(combo, key);
    return true;
}

// What Enter does after the list closed over its box.
using AfterEnter = std::function<void(QComboBox* combo)>;

// The list takes Enter already as the key is offered to the shortcuts: where
// Enter moves on from the list, the list is kept from it until the key
// itself comes (LeaveOpenList). True when the offer was taken.
bool KeepEnterFromList(QComboBox* combo, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() != QEvent::ShortcutOverride || !IsEnterKey(key) || KeepsEnter(combo))
        return false;
    event->accept();
    return true;
}

// An open list starts unsteered each time it drops open.
void NoteListShown(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return;
    if (QComboBox* combo = ComboOfOpenList(watched)) combo->view()->setProperty(kSteered, false);
}

// Tab, Shift+Tab and Enter in an open list move on as from the closed box.
// Tab takes the item the user moved to with the keys (not one the mouse
// merely passes over), and the box is left as Tab leaves it, with its check.
// Enter takes the item lit, as the list does (and no other of the same
// text, as the closed box would), and then does what afterEnter says: where
// Enter moves on, the box is left at once. A list over a grid's cell
// ("NOENTER") handles Enter itself. True when the key was taken; any other
// key is the user's moving in the list.
bool LeaveOpenList(QComboBox* combo, QKeyEvent* key, const AfterEnter& afterEnter) {
    if (IsTabKey(key)) {
        CloseListAsLeft(combo);
        SendToBox(combo, key);
        return true;
    }
    if (!IsEnterKey(key)) {
        combo->view()->setProperty(kSteered, true);
        return false;
    }
    if (KeepsEnter(combo)) return false;
    CloseListAsEntered(combo);
    combo->setFocus(Qt::PopupFocusReason);
    key->accept();
    afterEnter(combo);
    return true;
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
            case QEvent::ShortcutOverride: {
                QComboBox* combo = ComboOfOpenList(watched);
                if (!combo || !belongsHere(combo) || CloseListForWindowKey(combo, event))
                    return false;
                return KeepEnterFromList(combo, event);
            }
            case QEvent::KeyPress:
                return onKeyPress(watched, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn:
                onFocusIn(watched, static_cast<QFocusEvent*>(event));
                return false;
            case QEvent::Show:
                NoteListShown(watched, event);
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
        if (QComboBox* combo = ComboOfList(watched);
            combo && belongsHere(combo) && KeyToBoxOfClosedList(watched, event))
            return true;
        if (QComboBox* combo = ComboOfOpenList(watched)) {
            const auto moveOn = [](QComboBox* box) { FocusNextBox(box); };
            return belongsHere(combo) && LeaveOpenList(combo, event, moveOn);
        }
        if (!IsEnterKey(event) && !IsTabKey(event)) return false;
        // Only the first delivery, to the focused widget; the screen and its
        // parents see the key again when a "NOENTER" control leaves it.
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver || receiver != QApplication::focusWidget() || !belongsHere(receiver)) {
            return false;
        }
        QWidget* control = ControlOf(receiver);
        if (KeepsEnter(control)) return false;
        // Tab leaves a date picker or a text area as it leaves any box: a
        // date's day, month and year are typed in a row or stepped with the
        // arrow keys, and a narration takes no Tab.
        if (IsTabKey(event)) {
            if (!wouldKeepTab(control) && !goesBackByOwnOrder(control, event)) return false;
            FocusNeighbour(receiver, !IsBackwards(event));
            event->accept();
            return true;
        }
        enterOn(receiver, control, event);
        return true;
    }

    // Enter on a button presses it, as Space does; only the controls that
    // take text or a choice pass the focus on.
    void enterOn(QWidget* receiver, QWidget* control, QKeyEvent* event) {
        event->accept();
        if (isCommand(control)) {
            static_cast<QAbstractButton*>(control)->click();
            return;
        }
        // The control handles Enter first; the Tab key comes after the
        // current key handler has returned.
        QPointer<EnterAsTabFilter> self(this);
        resent_ = event;
        resentReceiver_ = receiver;
        resentControl_ = control;
        QCoreApplication::sendEvent(receiver, event);
        if (!self) return;
        resent_ = nullptr;
        QWidget* focused = QApplication::focusWidget();
        if (focused && belongsHere(focused)) FocusNextBox(focused);
        event->accept();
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

// Keys in a list dropped open over its box: Tab, Shift+Tab and Enter move
// on (LeaveOpenList) also on a screen without Enter as Tab, and a character
// typed goes to an editable box.
class OpenListKeys : public QObject {
  public:
    explicit OpenListKeys(QComboBox* combo) : QObject(combo), combo_(combo) {
        setObjectName(QLatin1String(kOpenListName));
        list_ = combo->view();
        list_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_) return false;
        if (!list_->isVisible()) return KeyToBoxOfClosedList(watched, event);
        NoteListShown(watched, event);
        if (CloseListForWindowKey(combo_, event)) return false;
        if (KeepEnterFromList(combo_, event)) return true;
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Without Enter as Tab, Enter only takes the item, as the list does.
        const auto stay = [](QComboBox*) {};
        return LeaveOpenList(combo_, key, stay) || typedIntoList(key);
    }

  private:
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

    QComboBox* combo_;
    QPointer<QAbstractItemView> list_;
};

class DropDownFilter : public QObject {
  public:
    explicit DropDownFilter(QComboBox* combo) : QObject(combo), combo_(combo) {
        setObjectName(QLatin1String(kDropDownName));
        popup_ = combo->view()->window();
        popup_->installEventFilter(this);
        combo->installEventFilter(this);
        new OpenListKeys(combo);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == popup_ && event->type() == QEvent::Show) PlaceListBelowBox(combo_, popup_);
        if (watched == popup_ && event->type() == QEvent::MouseButtonPress)
            return pressOutside(static_cast<QMouseEvent*>(event));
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
    QPointer<QWidget> popup_;
    bool focusReturns_ = false;
};

}  // namespace

bool FocusGoesToFrameOf(const QWidget* control) {
    const QWidget* next = QApplication::focusWidget();
    return next && next != control && next->isAncestorOf(control);
}

bool FocusGoesToOtherWindow(QWidget* control) {
    QWidget* next = QApplication::focusWidget();
    return next && WorkWindowOf(next) != WorkWindowOf(control);
}

QWidget* WorkWindowOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) return w;
    return control;
}

void CloseListAsEntered(QComboBox* combo) {
    const QModelIndex lit = combo->view()->currentIndex();
    TakeFromList(combo, lit.isValid() && (lit.flags() & Qt::ItemIsEnabled) ? lit.row() : -1);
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
    FocusNeighbour(from, true);
}

void PassOverByEnter(QAbstractButton* button) {
    if (button) button->setProperty(kPassedByEnter, true);
}

void FocusNextBox(QWidget* from) {
    if (!from) return;
    from = FocusedPartOf(from);
    // A list of rows is left for the control its window puts after it (a
    // report's Ok), as Tab leaves it.
    const bool rows =
        qobject_cast<QTreeView*>(ControlOf(from)) || qobject_cast<QListView*>(ControlOf(from));
    const auto notPassedOver = [](QWidget* w) { return !isPassedOver(w) && !isReadOnlyBox(w); };
    QWidget* next = rows ? NeighbourControl(from, true, true, notPassedOver)
                         : NeighbourControl(from, true, false, isEnterStop);
    // After the window's last box: its Ok or Save.
    if (!next && !rows) next = OkOfWindow(from);
    // A window without buttons: round to its first box, as Tab goes.
    if (!next) next = NeighbourControl(from, true, true, isEnterStop);
    if (next) next->setFocus(Qt::TabFocusReason);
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
