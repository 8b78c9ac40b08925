#include "core/clock.h"

namespace core {

namespace {
QDate fixedToday;
}

QDate Today() {
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void SetTodayForTests(const QDate& date) {
    fixedToday = date;
}

}  // namespace core
