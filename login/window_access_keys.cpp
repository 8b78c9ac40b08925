#include "login/window_access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

#include "platform/ui/enter_tab.h"

namespace login {

namespace {

// A control that answers to an access key; for a tab bar, one of its tabs.
struct AccessTarget {
    QWidget* control = nullptr;
    int tab = -1;
};

bool controlUsable(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

bool letterOrDigit(int k) {
    return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
}

// The letter or digit of Alt and that key alone, else 0.
int accessLetterOf(const QKeyEvent* key) {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return 0;
    return letterOrDigit(key->key()) ? key->key() : 0;
}

// Alt, with or without Shift, and a letter or digit: a key that never
// enters text, whoever takes it.
bool altKeyOfLetter(const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return held == Qt::AltModifier && letterOrDigit(key->key());
}

// The caption whose marked letter a control answers to; empty for a control
// without one (a label answers only when it has a buddy to give the focus to).
QString accessCaptionOf(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return controlUsable(label->buddy()) ? label->text() : QString();
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return QString();
}

// The visible and enabled controls of the window that answer to the letter,
// in the order they were made.
QList<AccessTarget> accessTargetsOf(QWidget* window, int letter) {
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(letter)));
    auto answers = [&wanted](const QString& caption) {
        return !caption.isEmpty() && QKeySequence::mnemonic(caption) == wanted;
    };
    QList<AccessTarget> targets;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        // Controls of a window of their own (a dialog made by the screen) are
        // that window's.
        if (!controlUsable(w) || w->window() != window->window()) continue;
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && answers(tabs->tabText(i)))
                    targets.append({tabs, i});
        } else if (answers(accessCaptionOf(w))) {
            targets.append({w});
        }
    }
    return targets;
}

void giveShortcutFocus(QWidget* w) {
    if (w && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::ShortcutFocusReason);
}

// Gives the button the keyboard as its access key does; false when the box
// left for it refused what was typed there: its check takes the keyboard back
// once the move is over (done here at once), and the button is not pressed,
// as the box keeps the keyboard and the work goes on there.
bool keyboardReaches(const QPointer<QAbstractButton>& button) {
    if (!button) return false;
    QWidget* from = platform::ControlOf(button->window()->focusWidget());
    giveShortcutFocus(button);
    if (!button || !from || from == button || button->focusPolicy() == Qt::NoFocus) return button;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return button && platform::ControlOf(button->window()->focusWidget()) != from;
}

// A group box gives the focus to its chosen option, else to its first
// control in the tab order.
void focusFirstControlOf(QGroupBox* box) {
    const QList<QRadioButton*> options = box->findChildren<QRadioButton*>();
    for (QRadioButton* option : options)
        if (option->isChecked() && controlUsable(option)) return giveShortcutFocus(option);
    for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain())
        if (box->isAncestorOf(w) && controlUsable(w) && (w->focusPolicy() & Qt::TabFocus))
            return giveShortcutFocus(w);
}

// The control's access key as Qt acts on it: pressed, or, when another
// control of the window shares the letter, only given the focus.
void pressAccessTarget(const AccessTarget& target, bool shared) {
    if (auto* tabs = qobject_cast<QTabBar*>(target.control)) {
        tabs->setCurrentIndex(target.tab);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(target.control)) {
        QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(label->buddy());
        if (!button) return giveShortcutFocus(label->buddy());
        if (shared) return giveShortcutFocus(button);
        if (keyboardReaches(button)) button->click();
        return;
    }
    if (auto* box = qobject_cast<QGroupBox*>(target.control)) {
        if (box->isCheckable() && !shared) {
            box->setChecked(!box->isChecked());
            giveShortcutFocus(box);
        } else {
            focusFirstControlOf(box);
        }
        return;
    }
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(target.control);
    if (shared) return giveShortcutFocus(button);
    // Leaving the box that had the focus may have closed the window.
    if (keyboardReaches(button)) button->click();
}

bool holdsAccessFocus(const AccessTarget& target, const QWidget* focused) {
    if (!focused) return false;
    if (auto* tabs = qobject_cast<QTabBar*>(target.control))
        return tabs == focused && tabs->currentIndex() == target.tab;
    if (auto* label = qobject_cast<QLabel*>(target.control)) return label->buddy() == focused;
    return target.control == focused || target.control->isAncestorOf(focused);
}

// One control of the letter is pressed; several take the focus in turn.
void actOnAccessKey(const QList<AccessTarget>& targets) {
    if (targets.size() == 1) return pressAccessTarget(targets.first(), false);
    int current = -1;
    for (int i = 0; i < targets.size(); ++i)
        if (holdsAccessFocus(targets[i], QApplication::focusWidget())) current = i;
    pressAccessTarget(targets[(current + 1) % targets.size()], true);
}

// Alt and a letter that reaches a control as a key press was taken by no
// control of the window and no menu (theirs are taken before the press is
// delivered): it types nothing. The menus and the menu bar, which take
// their letters from the press, keep it.
bool letterTakenByNobody(QObject* watched, const QKeyEvent* key) {
    if (key->type() != QEvent::KeyPress || !altKeyOfLetter(key)) return false;
    return !qobject_cast<QMenu*>(watched) && !qobject_cast<QMenuBar*>(watched);
}

}  // namespace

WindowAccessKeys::WindowAccessKeys(QMainWindow* window, QMdiArea* area)
    : QObject(window), window_(window), area_(area) {
    qApp->installEventFilter(this);
}

QWidget* WindowAccessKeys::keyWindow() const {
    if (QApplication::activePopupWidget()) return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    if (active != window_) return active;
    QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<QMenuBar*>(focused)) return nullptr;
    QMdiSubWindow* sub = area_->activeSubWindow();
    for (QWidget* w = focused; w; w = w->parentWidget())
        if (auto* holding = qobject_cast<QMdiSubWindow*>(w)) {
            sub = holding;
            break;
        }
    return sub ? sub->widget() : nullptr;
}

// The key acts on its shortcut override, which reaches this filter whatever
// the window's own key filters (run before this one) do with the press: a
// footer box that drops letters would else swallow the press and the key
// would do nothing. Taking the override keeps the menu bar's letter from
// acting; the press that follows types nothing.
bool WindowAccessKeys::handleAccessKey(QKeyEvent* key) {
    const int letter = accessLetterOf(key);
    if (!letter) return false;
    const bool swallowed =
        (key->isAutoRepeat() && letter == heldLetter_) ||
        (key->type() == QEvent::KeyPress && actedPresses_.removeOne(key->timestamp()));
    if (swallowed) {
        key->accept();
        return true;
    }
    if (!key->isAutoRepeat()) heldLetter_ = 0;
    QWidget* window = keyWindow();
    if (!window) return false;
    const QList<AccessTarget> targets = accessTargetsOf(window, letter);
    if (targets.isEmpty()) return false;
    key->accept();
    // A held key presses once; its repeats go nowhere else either (the
    // menu bar would take them once the window it saved has closed).
    if (key->type() == QEvent::ShortcutOverride && !key->isAutoRepeat()) {
        // Kept before acting: the button may open a window whose own keys
        // come and go before this press is delivered.
        actedPresses_.append(key->timestamp());
        heldLetter_ = letter;
        while (actedPresses_.size() > 8) actedPresses_.removeFirst();
        actOnAccessKey(targets);
    }
    return true;
}

// F10 reaches the menu bar as Alt alone does: the bar marks its first menu
// and takes the keys, no menu drops open, and a letter then opens the menu
// of that letter. The bar knows Alt alone only from the key itself, so the
// box that has the keyboard is handed Alt's press and release.
bool WindowAccessKeys::reachMenuBar() {
    if (QApplication::activeWindow() != window_ || QApplication::activePopupWidget()) return false;
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
        QKeyEvent altPressed(type, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(focused, &altPressed);
    }
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &altReleased);
    return true;
}

bool WindowAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress && key->key() == Qt::Key_F10 &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && reachMenuBar())
        return true;
    return handleAccessKey(key) || letterTakenByNobody(watched, key);
}

}  // namespace login
