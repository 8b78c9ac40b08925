#pragma once
// Child windows that always show their screen's controls whole and stand
// inside the main window's work area: a screen opens at the size it asked
// for, no larger than the work area, moved inside it; when it shows controls
// it had hidden (options of a chosen entry form, say) its window grows until
// every control has at least its minimum size, instead of the layout crushing
// them on top of each other.

#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace platform {

// The size a screen asked for before it was shown (its own size when it set
// one), else its preferred size.
QSize AskedSize(const QWidget* screen);

// Places the child window with its screen at the place and size asked, grown
// to the screen's minimum, then held inside the work area, and keeps it whole.
void OpenWhole(QMdiSubWindow* window, const QRect& asked);

// Grows the child window now and whenever its screen's layout changes,
// never past the work area. The window never shrinks: what the user widened
// stays so.
void KeepWhole(QMdiSubWindow* window);

}  // namespace platform
