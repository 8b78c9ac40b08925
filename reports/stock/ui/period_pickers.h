#pragma once
// The period of the stock report windows: "Start Date :" and "End Date :"
// pickers in a row, each fitting its date into the financial year when it
// loses focus.

#include <QObject>

class QDateEdit;
class QEvent;
class QHBoxLayout;
class QWidget;

namespace reports::stock {

// Makes the two pickers (named dtpStartDate and dtpEndDate), watched by the
// owner, and gives the row that holds them.
QHBoxLayout* AddPeriodPickers(QWidget* owner, QDateEdit** start, QDateEdit** end);

// For the owner's eventFilter: a picker leaving by the user's move has its
// date fitted into the year (with the year check's message).
void FitPeriodPickerOnLeave(QObject* watched, QEvent* event, QDateEdit* start, QDateEdit* end);

// A picker's date outside the financial year: "Out of financial year." with
// the focus on the picker, and true.
bool OutOfYear(QDateEdit* picker);

}  // namespace reports::stock
