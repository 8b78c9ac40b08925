#pragma once
// Child windows that always show their screen's controls whole: when a screen
// shows controls it had hidden (options of a chosen entry form, say) its
// window grows until every control has at least its minimum size, instead of
// the layout crushing them on top of each other.

class QMdiSubWindow;

namespace platform {

// Grows the child window now and whenever its screen's layout changes. The
// window never shrinks: what the user widened stays so.
void KeepWhole(QMdiSubWindow* window);

}  // namespace platform
