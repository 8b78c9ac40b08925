#pragma once
// Child windows that always show their screen's controls whole and stand
// inside the main window's work area: a screen opens at the size it asked
// for, no larger than the work area, moved inside it; when it shows controls
// it had hidden (options of a chosen entry form, say) its window grows until
// every control has at least its minimum size, instead of the layout crushing
// them on top of each other.

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// The size a screen asked for before it was shown (its own size when it set
// one), else its preferred size.
QSize AskedSize(const QWidget* screen);

// Adds the screen to the area in a child window that stands where the
// screen asked, at the size it asked grown to its minimum, then held inside
// the work area, and keeps it whole. Returns the child window, not shown yet.
QMdiSubWindow* OpenWhole(QMdiArea* area, QWidget* screen);

// Grows the child window now and whenever its screen's layout changes,
// never past the work area. The window never shrinks: what the user widened
// stays so.
void KeepWhole(QMdiSubWindow* window);

}  // namespace platform
