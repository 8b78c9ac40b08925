#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/vb_format.h"

namespace {

namespace vb = platform::vb;

// The stored forms of a date as the writers read them back, and the odd
// forms a hand-edited or imported file may hold.
TEST(StoredDates, EveryStoredFormReadsAsItsDayAndTime) {
    const struct {
        const char* stored;
        QDate day;
        QTime time;
    } cases[] = {
        {"2024-06-01", {2024, 6, 1}, {0, 0}},
        {"2024-06-01 10:20:30", {2024, 6, 1}, {10, 20, 30}},
        {"2024-06-01T23:59:59", {2024, 6, 1}, {23, 59, 59}},
        {"  2024-12-31  ", {2024, 12, 31}, {0, 0}},
        {"2024-06-01 25:00:00", {2024, 6, 1}, {0, 0}},  // no such time: midnight
        {"2024-06-01 1a:00:00", {2024, 6, 1}, {0, 0}},
        {"2024-02-30", {}, {}},  // no such day
        {"2024-13-01", {}, {}},
        {"2024-6-01", {}, {}},
        {"2024-0a-01", {}, {}},
        {"0000-01-01", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(vb::ParseStoredDay(stored), c.day) << c.stored;
        const QDateTime read = vb::ParseStoredDate(stored);
        EXPECT_EQ(read.date(), c.day) << c.stored;
        if (c.day.isValid()) EXPECT_EQ(read.time(), c.time) << c.stored;
    }
}

TEST(StoredDates, ADayIsStoredAsItsTenCharactersAndReadsBack) {
    for (const QDate& day : {QDate(2024, 6, 1), QDate(1999, 12, 31), QDate(9999, 1, 9)}) {
        const QString stored = vb::StoredDate(day);
        EXPECT_EQ(stored, day.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(vb::ParseStoredDay(stored), day);
    }
    EXPECT_EQ(vb::StoredDate(QDate()), QString());
}

}  // namespace
