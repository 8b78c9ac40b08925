/*
 * Converts between dates and month cells, with one fixed date standing for an empty month.
 */
#include "core/month_cells.h"

#include <QLocale>

namespace core {

QString MonthText(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("MMM-yyyy"));
}

QDate MonthOfCell(const QString& text) {
    // The added day completes the date: " Mar-2025 " is parsed as "01-Mar-2025" and gives 1 March
    // 2025.
    return QLocale::c().toDate(QStringLiteral("01-") + text.trimmed(),
                               QStringLiteral("dd-MMM-yyyy"));
}

QDate NoMonthStored() {
    return QDate(1901, 1, 1);
}

QString MonthCellOfStored(const QDate& stored) {
    return stored.isValid() && stored != NoMonthStored() ? MonthText(stored) : QString();
}

QString MonthOfStored(const QString& stored) {
    return MonthCellOfStored(QDate::fromString(stored.left(10), Qt::ISODate));
}

}  // namespace core
