#pragma once
// Walks a window by keys as its user does: Tab, Shift+Tab or Enter pressed
// again and again, each press sent to whatever has the keyboard at that
// moment (an open list before its box) and the events it queued handled,
// and the control holding the focus after each press written down. A walk
// then tells which of the window's controls it never reached, after which
// presses the focus stayed where it was, and whether it came round to where
// it began. Any box a press shows goes to the box recorder of the test.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;

namespace testing_support {

// The control that has the keyboard: an open list stands for its box, the
// edit inside a list or date picker for the list or picker.
QWidget* FocusedControl();

// A control's name for a walk's report: its object name, or its class.
QString ControlName(const QWidget* control);

// The controls of a window that keys must reach: shown, enabled, taking the
// focus by Tab, and not a cell editor laid over a grid (those open on a key
// typed on a cell, not by Tab).
QList<QWidget*> KeyReachableControls(QWidget* window);

struct KeyWalk {
    QWidget* start = nullptr;
    // The control holding the focus after each press.
    QList<QPointer<QWidget>> path;
    // The windows a press opened over the window (a search, a dialog), by
    // title; each was closed again as soon as it showed.
    QStringList windowsOpened;

    // The walk's path by name, start first.
    QStringList names() const;
    // Every control that got the focus on the way, also one that passed it
    // straight on (a list passed over after a code, as its screen wants).
    QList<QPointer<QWidget>> entered;

    // The controls of `controls` the walk never entered; an option button
    // counts as reached with any of its group's, which share one stop.
    QStringList unreached(const QList<QWidget*>& controls) const;
    // The controls that kept the focus after a press.
    QStringList kept() const;
    // Whether the walk came back to its start after reaching everything
    // else it reached.
    bool cameRound() const;
    // The control reached right after `from` the first time it was left;
    // nullptr when it never was.
    QWidget* after(const QWidget* from) const;
};

// Presses the key `presses` times from the control that has the focus.
// A modal window a press opens is written down and closed unanswered.
KeyWalk WalkByKey(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Presses Enter from the control that has the focus until the focus lands
// on a push button (which the next Enter would press), at most `presses`
// times; the walk's last control is that button.
KeyWalk WalkByEnterToAButton(int presses);

// A push button: a button that does its work when pressed, not a check box
// or an option button.
bool IsPushButton(const QWidget* control);

// Gives the focus to the window's first control in Tab order, as the
// window's own start would, and lets the events it queues run.
void FocusFirstControl(QWidget* window);

}  // namespace testing_support
