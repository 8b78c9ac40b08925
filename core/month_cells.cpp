#include "core/month_cells.h"

#include <QLocale>

namespace core {

QString MonthText(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("MMM-yyyy"));
}

QDate MonthOfCell(const QString& text) {
    return QLocale::c().toDate(QStringLiteral("01-") + text.trimmed(),
                               QStringLiteral("dd-MMM-yyyy"));
}

QString MonthOfStored(const QString& stored) {
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    return date.isValid() ? MonthText(date) : QString();
}

}  // namespace core
