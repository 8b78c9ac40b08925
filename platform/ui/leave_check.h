#pragma once
// A control's check run when the user leaves it, never while the user is
// still typing in it: not when its own list drops open, not when a box or
// another window takes the focus, not when the program itself moves the
// focus (a screen cleared after a save), only when the user moves on with
// Tab, Enter, a shortcut or the mouse. Left for another window, it is
// checked when the keyboard comes back to another control of its own window.

#include <Qt>
#include <functional>

class QObject;
class QWidget;

namespace platform {

// Runs the check when the user leaves the control (a text box, or an
// editable list with its edit); a false check puts the focus back, so that
// the control keeps it until its text is corrected.
void ValidateOnLeave(QWidget* control, std::function<bool()> check);
// The same, told how the user leaves (Tab, Backtab, the mouse, a shortcut).
void ValidateOnLeave(QWidget* control, std::function<bool(Qt::FocusReason)> check);

// A menu dropped open (by its letter, F10 or the mouse) or the menu bar
// given the keys (Alt alone) takes the focus from the control the user works
// in without the user leaving it: the control is not told, so that no check
// on leaving runs, and no box comes up, inside the menu bar's own handling.
// The check runs when the user really moves on. Installed once, for the
// program's windows, while the owner lives.
void InstallMenusAreNotLeaving(QObject* owner);

// A mouse press gives the focus before its control gets the press, and the
// check of the box it leaves may show a box: that box takes the press's
// release (the window under it takes no mouse meanwhile). The press is over
// with the box: its control never gets it, so that no button stays drawn
// pressed for a release that will not come, to be clicked by the next press
// instead. Installed once, for the program's windows, while the owner lives.
void InstallPressesEndedByBoxes(QObject* owner);

// Whether a box or another modal window came up while the action ran.
bool ModalCameUpDuring(const std::function<void()>& action);

}  // namespace platform
