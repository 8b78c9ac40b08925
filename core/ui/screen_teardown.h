#pragma once
// A screen going away: its controls lose the focus while the window goes,
// and none of their handlers may run on a screen half gone.

class QObject;

namespace core {

// Disconnects every child of the screen from the screen and removes the
// screen's event filter from each; call it first in the screen's destructor.
void DetachControls(QObject* screen);

}  // namespace core
