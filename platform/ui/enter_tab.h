#pragma once
// Enter as Tab: on a screen, Enter moves the focus to the next box in tab
// order, as counter staff expect when they type fast, except on a
// control tagged exactly "NOENTER", which handles Enter itself, and on a
// button, which Enter presses. Entering a text box selects its whole text, so
// that typing replaces the old value. Tab leaves a date picker and a text
// area at once, as it leaves any box. In a list dropped open over its box,
// Tab, Shift+Tab and Enter take the item and move on as they do from the
// closed box, and a key of the window (a function key, Alt and a letter)
// closes the list and acts as from the closed box.

class QAbstractButton;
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

// Moves the focus on as Enter does: to the next box in tab order (any
// control but a push button or a read-only box, which only shows a figure).
// A button standing between boxes is passed over, so that Enter walks a
// window's boxes without opening what a button opens (it is pressed by its
// access key, or by Space or Enter once Tab has reached it). After the
// window's last box Enter ends on the window's Ok or Save: its default
// button, else the first button after the last box, else its first button
// in tab order (a report window puts Ok and Close before its own choices);
// never on a button marked with PassOverByEnter, and never round to the
// first box of a window that has a button.
void FocusNextBox(QWidget* from);

// Marks a button Enter never moves to, though it stands after the window's
// last box (a Cancel before Save that drops the document unasked) or beside
// a box: Tab, its access key and the mouse still reach it.
void PassOverByEnter(QAbstractButton* button);

// Installs on the screen the one filter that gives all its controls, also
// those added later, Enter as Tab and whole-text selection on entering a
// single-line text box. The control sees the Enter key first; the screen and
// its parents do not see it, then the focus moves on. Installing twice has no
// further effect.
void InstallEnterAsTab(QWidget* screen);

// Makes the combo box drop its list down whenever it gets the focus (not when
// the focus comes back from its own list or from another window). In the
// open list Tab, Shift+Tab and Enter move on as from the closed box (as they
// do in every list of a screen with Enter as Tab), and a character typed
// goes to an editable box.
void DropDownOnFocus(QComboBox* combo);

}  // namespace platform
