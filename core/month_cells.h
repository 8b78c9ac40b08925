#pragma once
// The pack and expiry months of entry grids: a cell holds a month as
// "MMM-yyyy" (English month abbreviations whatever the system's language),
// and is read back as the first day of that month.

#include <QDate>
#include <QString>

namespace core {

// The text of a month cell for a date.
QString MonthText(const QDate& date);
// The first day of the month a cell names (invalid when it names none).
QDate MonthOfCell(const QString& text);
// The month cell of a stored date ('YYYY-MM-DD', a time may follow); the
// empty text when it holds none.
QString MonthOfStored(const QString& stored);

}  // namespace core
