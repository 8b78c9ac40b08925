#pragma once
// Keys and clicks sent through the X server with XTest, as a keyboard, a
// bar-code scanner and a mouse send them: the server delivers each to the
// window that has the keyboard (or lies under the pointer) at that moment,
// the window manager and the program see what a shop's desktop shows them.
// Each call returns once the program has handled what it sent (a modal box
// it opened is closed by a BoxWatch meanwhile), within a few seconds.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace road {

// Opens the connection that sends the keys, on the display; false, with the
// reason, when the server has no XTest. Once, after the application exists.
bool OpenXInput(const QByteArray& display, QString* error);
void CloseXInput();

// One key pressed and released, with Shift, Ctrl and Alt as given held
// around it.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same for a key of a walk through a window, one of many in a row:
// it returns as soon as the program has handled the key, without the
// pause PressKey leaves for the window manager.
void StepKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The text typed key by key, each key held down for holdMs and the next one
// pressed holdMs after its release, without waiting for the program between
// keys: a keyboard-wedge scanner at 5 ms.
void TypeText(const QString& text, int holdMs = 5);

// A scanned code: the code typed at scanner speed, then Enter.
void Scan(const QString& code, int holdMs = 5);

// A left click at the point of the widget (its middle when none is given).
void Click(QWidget* widget, QPoint at = QPoint(-1, -1));

// The same, the button released at once, before the program has handled
// the press: a quick click (or xdotool's), whose release the program meets
// while whatever the press brought up (a box) is open.
void QuickClick(QWidget* widget, QPoint at = QPoint(-1, -1));

// The key pressed and released now, without waiting for the program: for a
// key that answers a modal box from inside its own event loop.
void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs the program's events until done() holds or ms have passed, sleeping
// while nothing happens.
void RunEventsUntil(const std::function<bool()>& done, int ms);
void RunEventsFor(int ms);

// How many keys and clicks the test has sent so far (SendKey's not counted):
// what the program shows can be told by the key that brought it.
int KeysOfTest();

// Returns once the program has handled every key and click sent so far and
// what they caused, the window manager's activations included; fails the
// test when that takes more than a few seconds.
void Settle();
// The same, with the pause after given (quietMs; Settle's own is 30 ms).
void Settle(int quietMs);

}  // namespace road
