/*
 * Presses one key again and again through QTest and records where the focus ends up after each
 * press. walkUntil does the work for both public walks: it reads the start, lets a timer close
 * modal windows that a press opens, and has an EntryLog note focus events across the application
 * while the loop runs. The KeyWalk it returns is plain data, which the report methods only read:
 * path has one entry per press, while entered also holds controls that gave the focus straight on.
 * Something must have the keyboard beforehand, for example through FocusFirstControl, or the walk
 * ends before its first press.
 */
#include "support/key_walk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/enter_tab.h"
#include "platform/ui/grid_cell_editor.h"

namespace testing_support {

namespace {

// The list or picker an open popup belongs to.
QWidget* ownerOfPopup(QWidget* popup) {
    // The climb begins at the popup itself and goes up its parents, so a combo box's list leads to
    // the combo box. A popup with no list or picker above it, such as a plain menu, stands for
    // itself.
    for (QWidget* w = popup; w; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w;
    return popup;
}

// Where a key goes: an open popup takes the keyboard from the window.
QWidget* keyboardOwner() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

bool isCellEditor(const QWidget* w) {
    return qobject_cast<const platform::GridCellEditor*>(w) ||
           qobject_cast<const platform::GridComboEditor*>(w) ||
           qobject_cast<const platform::GridDateEditor*>(w);
}

// Option buttons of one parent take turns: Tab stops at the checked one.
bool sameOptionGroup(const QWidget* a, const QWidget* b) {
    // Null gives false here, so an entry whose widget has since been destroyed matches no group.
    return qobject_cast<const QRadioButton*>(a) && qobject_cast<const QRadioButton*>(b) &&
           a->parentWidget() == b->parentWidget();
}

// What a key sends through the window system: X gives Tab and Shift+Tab
// the text of a Tab, Enter that of a carriage return.
QString textOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QStringLiteral("\t");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        default:
            return {};
    }
}

// Writes down every control that gets the focus while it lives.
class EntryLog : public QObject {
  public:
    // The list belongs to the caller and must outlive the log, which keeps a bare pointer to it.
    explicit EntryLog(QList<QPointer<QWidget>>* entered) : entered_(entered) {
        qApp->installEventFilter(this);
    }

  protected:
    // Installed on the application, the filter sees focus events of every widget, whichever window
    // it is in. It returns false throughout so that the events still reach their widgets and the
    // walk is not disturbed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        if (QWidget* control = platform::ControlOf(qobject_cast<QWidget*>(watched)))
            if (!entered_->contains(control)) entered_->append(control);
        return false;
    }

  private:
    QList<QPointer<QWidget>>* entered_;
};

void handleQueuedEvents() {
    // Handling an event can queue another, such as a focus move put off to a later turn of the
    // loop. Several rounds let short chains of this kind finish before the focus is read.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

}  // namespace

QWidget* FocusedControl() {
    if (QWidget* popup = QApplication::activePopupWidget()) return ownerOfPopup(popup);
    return platform::ControlOf(QApplication::focusWidget());
}

QString ControlName(const QWidget* control) {
    if (!control) return QStringLiteral("(none)");
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// The result follows the order of findChildren, not the Tab order; FocusFirstControl walks the
// focus chain for that.
QList<QWidget*> KeyReachableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QWidget* control = platform::ControlOf(w);
        // An inner part whose control is another widget is dropped here, as the outer control
        // turns up in the same search. The policy is tested by its Tab bit: StrongFocus has it,
        // ClickFocus does not. A widget with a focus proxy hands the focus on and so is no stop of
        // its own.
        if (control != w || isCellEditor(w) || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(window) || !w->isEnabled() || w->focusProxy())
            continue;
        if (!controls.contains(control)) controls.append(control);
    }
    return controls;
}

QStringList KeyWalk::names() const {
    QStringList list{ControlName(start)};
    for (const QPointer<QWidget>& w : path) list << ControlName(w);
    return list;
}

QStringList KeyWalk::unreached(const QList<QWidget*>& controls) const {
    QStringList missing;
    for (QWidget* control : controls) {
        // The start is compared separately because the log is installed only after the start was
        // read, so entered need not contain it.
        bool reached = control == start;
        for (const QPointer<QWidget>& w : entered)
            reached = reached || w == control || sameOptionGroup(w, control);
        if (!reached) missing << ControlName(control);
    }
    return missing;
}

QStringList KeyWalk::kept() const {
    QStringList stuck;
    QWidget* previous = start;
    for (const QPointer<QWidget>& w : path) {
        // Staying shows as two equal neighbours in the path, with the start before its first
        // entry. Start A and path A, B, B, B give A and B, each named once.
        if (w == previous && !stuck.contains(ControlName(w))) stuck << ControlName(w);
        previous = w;
    }
    return stuck;
}

bool KeyWalk::cameRound() const {
    return path.contains(start);
}

QWidget* KeyWalk::after(const QWidget* from) const {
    const QWidget* previous = start;
    for (const QPointer<QWidget>& w : path) {
        // Presses that left the focus on `from` are passed over: with start A and path A, B, A, C,
        // the control after A is B.
        if (previous == from && w != from) return w;
        previous = w;
    }
    return nullptr;
}

namespace {

KeyWalk walkUntil(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers,
                  const std::function<bool(QWidget*)>& stop) {
    KeyWalk walk;
    walk.start = FocusedControl();
    // A walk may itself take place in a modal dialog. That dialog is remembered here so that the
    // timer closes only windows opened on top of it.
    QWidget* modalBefore = QApplication::activeModalWidget();
    // A modal window runs its own loop inside the press: the timer sees it.
    QTimer closer;
    // With interval 0 the timer fires on each turn of whichever event loop is running, also the
    // nested one of a dialog's exec(). Without it sendKeyEvent would not return until somebody
    // answered the dialog.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&walk, modalBefore] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == modalBefore) return;
        walk.windowsOpened << modal->windowTitle();
        // reject() ends a dialog's exec() with the Rejected result, as Escape normally does.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    closer.start();
    const EntryLog log(&walk.entered);
    for (int press = 0; press < presses; ++press) {
        // The owner is looked up anew for each press, since the previous one may have moved the
        // focus or opened a popup.
        QWidget* owner = keyboardOwner();
        if (!owner) break;
        QTest::sendKeyEvent(QTest::Click, owner, key, textOf(key), modifiers);
        handleQueuedEvents();
        walk.path << FocusedControl();
        // The test comes after the press is recorded, so the control that ends the walk is the
        // last one in the path. An empty function means that nothing but the count ends it.
        if (stop && stop(walk.path.last())) break;
    }
    return walk;
}

}  // namespace

KeyWalk WalkByKey(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers) {
    return walkUntil(key, presses, modifiers, {});
}

KeyWalk WalkByEnterToAButton(int presses) {
    return walkUntil(Qt::Key_Return, presses, Qt::NoModifier, IsPushButton);
}

bool IsPushButton(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) &&
           !qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control);
}

void FocusFirstControl(QWidget* window) {
    const QList<QWidget*> reachable = KeyReachableControls(window);
    // The focus chain is a ring that leads back to the window, which ends the search when no
    // control is reachable; the focus then stays as it was. The chain also holds inner parts, so
    // each widget is mapped to its control first.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (reachable.contains(platform::ControlOf(w))) {
            platform::ControlOf(w)->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    handleQueuedEvents();
}

}  // namespace testing_support
