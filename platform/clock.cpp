/*
 * Answers the system date until a valid date is held in its place.
 */
#include "platform/clock.h"

namespace platform {

namespace {
QDate fixedToday;
}

QDate Today() {
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void SetToday(const QDate& date) {
    fixedToday = date;
}

}  // namespace platform
