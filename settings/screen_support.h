#pragma once
// What the small settings screens share: controls named as the screens name
// them, closing a screen whether it stands in the main window or alone, a
// failed save told in one box, and the key filters of their text boxes.

#include <QString>
#include <QWidget>
#include <functional>

#include "core/ui/form_helpers.h"
#include "platform/db.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"

class QLineEdit;

namespace settings {

using platform::Named;

// Closes the screen's child window of the main window, or the screen itself.
using core::CloseScreen;

// Tells that a save failed (or a read: what the screen shows is then not
// what is stored), with the statement's error; always false, so that a screen
// can return it. A name refused for a control character is told as the
// masters tell it.
bool ReportSaveFailure(const platform::db::Result& failed);
bool ReportReadFailure(const platform::db::Result& failed);

// Typed apostrophes are dropped in the control (a text box, or the edit of
// an editable list).
void DropApostrophes(QWidget* control);
// The check of a control as the user leaves it (platform/ui/leave_check.h).
using platform::ValidateOnLeave;

// Only the digits 0 to 9 (and Backspace, Enter) are typed into the box.
void DigitsOnly(QLineEdit* box);

}  // namespace settings
