#pragma once
// The program's "today". Every rule that depends on the current date reads it
// here, so that tests can fix the day they run on.

#include <QDate>

namespace core {

// Today's date, or the date a test has fixed.
QDate Today();

// Fixes the date Today() gives; an invalid date returns to the real date.
void SetTodayForTests(const QDate& date);

}  // namespace core
