#pragma once
// Enter as Tab: on a screen, Enter moves the focus to the next control in tab
// order, as counter staff expect when they type fast, except on a
// control tagged exactly "NOENTER", which handles Enter itself, and on a
// button, which Enter presses. Entering a text box selects its whole text, so
// that typing replaces the old value.

class QComboBox;
class QWidget;

namespace platform {

// True when the control keeps Enter for itself: its tag is exactly "NOENTER".
bool KeepsEnter(const QWidget* control);

// The control a widget is part of: the inner edit of a combo box or of a date
// picker belongs to it; any other widget is its own control.
QWidget* ControlOf(QWidget* widget);

// Moves the focus on from the given control (or from the focused part of it)
// to the next control in tab order of its window, as the Tab key does.
void FocusNextControl(QWidget* from);

// Installs on the screen the one filter that gives all its controls, also
// those added later, Enter as Tab and whole-text selection on entering a
// single-line text box. The control sees the Enter key first; the screen and
// its parents do not see it, then the focus moves on. Installing twice has no
// further effect.
void InstallEnterAsTab(QWidget* screen);

// Makes the combo box drop its list down whenever it gets the focus (not when
// the focus comes back from its own list or from another window).
void DropDownOnFocus(QComboBox* combo);

}  // namespace platform
