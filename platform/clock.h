#pragma once
// The date the program takes for today, kept at the lowest layer so that the
// widgets of platform/ui read the same day as the rules above them. Screens
// and engines ask core::Today().

#include <QDate>

namespace platform {

// Today's date, or the date a test has fixed.
QDate Today();

// Fixes the date Today() gives; an invalid date returns to the real date.
void SetToday(const QDate& date);

}  // namespace platform
