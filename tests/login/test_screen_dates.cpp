// With today fixed in 2010, no date box of any screen shows the machine's
// own date (nor a day of its month, as a month box shows the first).
#include <gtest/gtest.h>

#include <QDateTimeEdit>

#include "core/clock.h"
#include "support/every_screen.h"

namespace {

class ScreenDates : public testing_support::EveryScreenTest {
  protected:
    void SetUp() override {
        core::SetTodayForTests(QDate(2010, 6, 15));
        EveryScreenTest::SetUp();
    }
};

bool inMonthOf(const QDate& date, const QDate& day) {
    return date.year() == day.year() && date.month() == day.month();
}

TEST_F(ScreenDates, NoDateBoxShowsTheMachinesDate) {
    const QDate machine = QDate::currentDate();
    ASSERT_FALSE(inMonthOf(core::Today(), machine));
    QStringList found;
    forEachScreen([&](QWidget* screen, const QString& what) {
        for (const QDateTimeEdit* box : screen->findChildren<QDateTimeEdit*>())
            if (inMonthOf(box->date(), machine))
                found << what + " " + box->objectName() + " " + box->date().toString(Qt::ISODate);
    });
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
