#pragma once
// The financial-year rules for dates: whether a date lies inside the selected
// year (ctx().dtYrStart to ctx().dtYrEnd, both included), pulling a date into
// the year, and the date a new entry starts with.
//
// Every routine takes dates without a time of day: a caller holding a
// QDateTime passes its date(), so only year, month and day ever count. An
// invalid QDate is the empty date; it never lies inside a year.

#include <QDate>
#include <QString>

namespace core {

// True when the date lies inside the selected year; otherwise the box
// "Date is out of financial year" and false.
bool IsInFinYear(const QDate& date);

// The same test without any box.
bool IsDateInYear(const QDate& date);

// The date pulled into [yearStart, yearEnd]: a date outside gives the nearer
// bound, with a box naming it; a date inside comes back silently.
QDate FitFinDate(const QDate& yearStart, const QDate& yearEnd, const QDate& date);

// The default "to" date of reports: the date when inside the year, else the
// year end (also for a date before the year).
QDate FinToDate(const QDate& date);

// The starting date of entry screens: the last entry date when inside the
// year, else today when inside the year, else the year start when today is
// before the year, else the year end.
QDate GetDefDate();

// Days of a month of a year (Gregorian leap years); 0 for a month outside
// 1 to 12.
int DaysInMonth(int month, int year);

// Days of a month given by its English name, compared exactly ("January" ..
// "December"); February has 29 days in every year divisible by 4. Any other
// text gives 0.
int DaysInMonthName(const QString& monthName, int year);

// The date of a day-first date text ("05-01-2011", "05/Jan/2011" ...), its day
// taken from the text's first two characters. The empty text gives the empty
// date; a text that does not read as a date gives the library's information
// box and the empty date.
QDate DateFromDayText(const QString& text);

}  // namespace core
