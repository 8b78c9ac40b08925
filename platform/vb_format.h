#pragma once
// The string, number and date conversions of the classic runtime that the
// program's texts depend on: Mid, InStr, Val, Str and Format with its date and
// number patterns. Used by the SQL functions and by the formatting routines.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::vb {

QString LTrim(const QString& s);  // removes leading blanks only
QString RTrim(const QString& s);  // removes trailing blanks only
QString Trim(const QString& s);

// 1-based; a length below 0 means "to the end".
QString Mid(const QString& s, int start, int length = -1);
// 1-based position of what in s from start, 0 when absent.
int InStr(int start, const QString& s, const QString& what);

// The leading number of a text (blanks inside are skipped); 0 when none.
double Val(const QString& s);
// The number with a leading blank when not negative.
QString Str(double value);

// Fixed-point text with the given decimals, rounded half away from zero on
// the value's 15-digit decimal form (so 1.005 gives 1.01).
QString FixedDecimals(double value, int decimals);

// Format of a number by a pattern such as "0.00", "#########0.00", "#,##0.00",
// "Fixed" or "Standard".
QString FormatNumber(double value, const QString& pattern);
// Format of a date by a pattern such as "YYYYMMDD", "dd/MMM/yyyy", "dd-mmm-yyyy".
QString FormatDate(const QDateTime& value, const QString& pattern);
QString FormatDate(const QDate& value, const QString& pattern);
// Format of a stored value: an ISO date text is formatted as a date, a number
// as a number, any other text comes back as it is.
QString FormatValue(const QString& stored, const QString& pattern);

// Reads the stored forms of a date ('YYYY-MM-DD', with ' HH:MM:SS' or 'T').
QDateTime ParseStoredDate(const QString& stored);
// The day alone of a stored date, without making a date and time of the
// local zone: for the writers that read one per line saved.
QDate ParseStoredDay(const QString& stored);
// The stored form of a date ('YYYY-MM-DD') and of a date with its time.
QString StoredDate(const QDate& date);
QString StoredDateTime(const QDateTime& value);

}  // namespace platform::vb
