/*
 * Forwards both calls to the platform clock, keeping no date itself.
 */
#include "core/clock.h"

#include "platform/clock.h"

namespace core {

QDate Today() {
    return platform::Today();
}

void SetTodayForTests(const QDate& date) {
    platform::SetToday(date);
}

}  // namespace core
