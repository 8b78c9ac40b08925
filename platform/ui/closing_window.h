#pragma once
// A child window goes with its screen: when the screen closes itself (its
// own Close button, after its question), the child window that framed it
// closes too, instead of standing empty in the work area and the Window
// menu. Minimising the window or a screen hiding itself leaves it alone.

class QMdiSubWindow;

namespace platform {

void CloseWithScreen(QMdiSubWindow* window);

}  // namespace platform
