#pragma once
// The days after its date that a document falls due, as a due-days box
// holds them: a due date no later than the last date a date picker holds.
// Days the user types beyond it are refused (core::DueDaysFit); days the
// program puts in a box from an account's credit days are its own figure,
// held to what the box can show instead of being refused as if typed.

#include <QDate>
#include <QString>

namespace core {

// The last due date a document may have: the last date a date picker holds.
QDate LastDueDate();

// Days the program puts in a due-days box (an account's credit days, a
// saved document's days) as the box holds them for a document dated
// `from`: whole days (a fraction dropped) whose due date lies within
// [first, last]; an empty text stays empty and a text that is no number
// is 0.
QString HeldDueDaysText(const QString& days, const QDate& from, const QDate& first,
                        const QDate& last);

// Credit days typed into an account's master, read as a document dated
// today would take them: true when its due date stays within LastDueDate();
// else refused with the box of DueDaysFit.
bool CreditDaysFit(double days);

}  // namespace core
