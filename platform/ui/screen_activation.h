#pragma once
// A screen's activation: its coming to the front from another window, when
// a screen puts the cursor where the work goes on and takes up what another
// window may have changed. Inside the main window that is its child window
// becoming the active one after another child window, or the main window
// coming back, with this child window in front, from another window. A
// screen shown as a window of its own: that window coming back from another
// window, and its first activation.
//
// Another window is also one the screen opened that hands the work back to
// it when it closes (its return window, its customer master): the work goes
// on in the screen. Never the return from a message or input box, from a
// dialog the screen waits for an answer from (a search, the pack
// quantities, the payment: the cursor stays where the screen asked from),
// or from a window of its own (a list or calendar dropped open); never a
// child window that is not the active one (the activation of the main
// window reaches every child window), and never again while the handler
// runs (a box or a dialog it shows).

#include <functional>

class QWidget;

namespace platform {

// Runs the handler at each activation of the screen while the screen lives.
void OnActivation(QWidget* screen, std::function<void()> handler);

// Marks a window (a dialog run modally over a screen) after whose close the
// screen that opened it takes up its activation, as after another window.
void HandsWorkBack(QWidget* window);

}  // namespace platform
