#pragma once
// What the small settings screens share: controls named as the screens name
// them, closing a screen whether it stands in the main window or alone, a
// failed save told in one box, and the key filters of their text boxes.

#include <QString>
#include <QWidget>
#include <functional>

#include "platform/db.h"
#include "platform/ui/named.h"

class QLineEdit;

namespace settings {

using platform::Named;

// Closes the screen's child window of the main window, or the screen itself.
void CloseScreen(QWidget* screen);

// Tells that a save failed (or a read: what the screen shows is then not
// what is stored), with the statement's error; always false, so that a screen
// can return it.
bool ReportSaveFailure(const platform::db::Result& failed);
bool ReportReadFailure(const platform::db::Result& failed);

// Typed apostrophes are dropped in the control (a text box, or the edit of
// an editable list).
void DropApostrophes(QWidget* control);
// Runs the check when the focus leaves the control for another control of
// the program (not for the control's own list or another window); a false
// check puts the focus back, so that the control keeps it until its text is
// corrected.
void ValidateOnLeave(QWidget* control, std::function<bool()> check);

// Only the digits 0 to 9 (and Backspace, Enter) are typed into the box.
void DigitsOnly(QLineEdit* box);

}  // namespace settings
