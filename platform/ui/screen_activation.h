#pragma once
// A screen's activation: its coming to the front from another window, when
// a screen puts the cursor where the work goes on and takes up what another
// window may have changed. Inside the main window that is its child window
// becoming the active one after another child window, or the main window
// coming back, with this child window in front, from a window the screen did
// not open over itself. A screen shown as a window of its own: that window
// coming back from such a window, and its first activation.
//
// Never the return from the screen's own box or dialog (a window the screen
// waits for, or one it owns), never a child window that is not the active
// one (the activation of the main window reaches every child window), and
// never again while the handler runs (a box it shows).

#include <functional>

class QWidget;

namespace platform {

// Runs the handler at each activation of the screen while the screen lives.
void OnActivation(QWidget* screen, std::function<void()> handler);

}  // namespace platform
