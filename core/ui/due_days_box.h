#pragma once
// A document's due-days box beside its due-date picker, read as the user
// meets it: days typed or pasted are read whole as a count of either sign
// (a due date picked before the document's date gives one below zero) and
// refused when their due date would pass the last date the picker holds;
// days the program put there (an account's credit days, a saved
// document's) are its own figure, held to whole days the picker can show,
// never refused as if typed.

#include <initializer_list>

class QDate;
class QDateEdit;
class QLineEdit;
class QWidget;

namespace core {

// Before a save, the document dated `from`: true when the box holds days
// to keep, the box then showing them as kept (whole days); false, with the
// focus in the box, when days typed are refused (with the reader's box,
// unless leaving the box for the save button pressed told it already).
bool TakeDueDaysBox(QLineEdit* box, const QDate& from, const QDateEdit* picker);

// The box left: days typed whose due date would pass the picker's last
// date are refused with their box (false); any other text waits for the
// save. A refusal as a press on one of the save buttons takes the focus is
// that save's own, which then says nothing more.
bool DueDaysBoxLeft(QLineEdit* box, const QDate& from, const QDateEdit* picker,
                    std::initializer_list<const QWidget*> saveButtons);

}  // namespace core
