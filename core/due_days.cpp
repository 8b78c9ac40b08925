/*
 * Keeps due dates within the last date a picker holds: days set by the program are pulled into
 * range, while typed credit days are put to DueDaysFit, counted from today.
 */
#include "core/due_days.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/typed_numbers.h"

namespace core {

QDate LastDueDate() {
    return QDate(9999, 12, 31);
}

QString HeldDueDaysText(const QString& days, const QDate& from, const QDate& first,
                        const QDate& last) {
    if (days.trimmed().isEmpty()) return days;
    const double whole = std::trunc(ReadNumberText(days).value);
    // clamp needs first to be no later than last. With first equal to from, -5 days become 0.
    const double held = std::clamp(whole, static_cast<double>(from.daysTo(first)),
                                   static_cast<double>(from.daysTo(last)));
    return QString::number(static_cast<qint64>(held));
}

bool CreditDaysFit(double days) {
    return DueDaysFit(days, Today(), LastDueDate());
}

}  // namespace core
