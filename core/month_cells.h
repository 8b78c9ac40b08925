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
// An empty pack or expiry date is stored as 1 January 1901; a stored date
// reads back as its cell text, empty for that date or none.
QDate NoMonthStored();
QString MonthCellOfStored(const QDate& stored);
// The same for a stored text ('YYYY-MM-DD', a time may follow).
QString MonthOfStored(const QString& stored);

}  // namespace core
