#pragma once
// The child window of the main window takes the focus on a click on a
// control that takes none (Close, Cancel) and hands it straight back to the
// control that had it: that control is neither left nor entered again.

class QComboBox;
class QWidget;

namespace platform {

// Whether the focus that the control is losing goes to a widget around it.
bool FocusGoesToFrameOf(const QWidget* control);

// Whether the keyboard the control is losing goes to another window (a
// box its window asked, a window the menus opened): no leaving of the
// control by the user, whose check waits until he does leave it.
bool FocusGoesToOtherWindow(QWidget* control);

// The window a control works in: its child window inside the main window,
// or the window of its own (a dialog, a screen shown alone).
QWidget* WorkWindowOf(QWidget* control);

// Closes the combo box's open list as Enter in it closes it: the item lit
// (by the keys or the mouse) is taken into the box.
void CloseListAsEntered(QComboBox* combo);

}  // namespace platform
