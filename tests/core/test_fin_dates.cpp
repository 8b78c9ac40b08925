/*
 * Checks the rules that fit a date into the financial year, choose a default date and read dates
 * and month lengths. The year tests share one fixed year in ctx(), replace today through
 * SetTodayForTests where it matters, and let a BoxRecorder answer and keep the messages. A second
 * fixture adds a small screen on which SetDefDates writes the default into the date pickers.
 * Context and clock outlive a single test, so the fixture resets both after each one. The tests of
 * month lengths, day texts and the clock stand alone and need no year.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "support/box_recorder.h"
#include "support/own_words.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::ToldInOwnWords;

namespace {

// Takes day, month, year so that the dates below read like the texts on the screen, and turns them
// round for QDate: d(31, 3, 2011) is QDate(2011, 3, 31).
QDate d(int day, int month, int year) {
    return QDate(year, month, day);
}

// The year 01-04-2010 to 31-03-2011, no last entry date, and a recorder that
// fails the test on any box it was not told to expect.
class FinDates : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx().dtYrStart = d(1, 4, 2010);
        ctx().dtYrEnd = d(31, 3, 2011);
        ctx().dtLastEnt = QDate();
    }
    // A fresh context drops the year and the last entry date, and an invalid date gives Today()
    // back to the real clock. Without this, later tests would start from the values of the one
    // before.
    void TearDown() override {
        ctx() = WorkingContext();
        SetTodayForTests(QDate());
    }
    BoxRecorder boxes;
};

TEST_F(FinDates, IsInFinYearIncludesBothBounds) {
    EXPECT_TRUE(IsInFinYear(d(1, 4, 2010)));
    EXPECT_TRUE(IsInFinYear(d(31, 3, 2011)));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Tries the day before the year, the day after it and an invalid date. An answer is prepared on
// each pass because each refused date shows its own box.
TEST_F(FinDates, IsInFinYearRefusesDateOutsideWithMessage) {
    for (const QDate& outside : {d(31, 3, 2010), d(1, 4, 2011), QDate()}) {
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(IsInFinYear(outside)) << outside.toString().toStdString();
        EXPECT_EQ(boxes.last().prompt, "Date is out of financial year");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation + platform::vbOKOnly);
    }
}

// No answer is prepared, so a box from this silent check would fail the test. An invalid date
// counts as outside the year.
TEST_F(FinDates, IsDateInYearNeverShowsBox) {
    EXPECT_TRUE(IsDateInYear(d(10, 10, 2010)));
    EXPECT_FALSE(IsDateInYear(d(31, 3, 2010)));
    EXPECT_FALSE(IsDateInYear(QDate()));
}

TEST_F(FinDates, FitFinDateBeforeYearGivesYearStartWithMessage) {
    boxes.answer(platform::vbOK);
    // 15-03-2010 lies before 01-04-2010, so the start of the year comes back, and the message
    // names that date in day-month-year form.
    EXPECT_EQ(FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, d(15, 3, 2010)), d(1, 4, 2010));
    EXPECT_EQ(boxes.last().prompt,
              "Date is ealier than the selected financial year. 01-04-2010 will be assigned.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation + platform::vbOKOnly);
}

TEST_F(FinDates, FitFinDateAfterYearGivesYearEndWithMessage) {
    boxes.answer(platform::vbOK);
    // 02-04-2011 is two days past the end of the year, so the end comes back instead of the start.
    EXPECT_EQ(FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, d(2, 4, 2011)), d(31, 3, 2011));
    EXPECT_EQ(boxes.last().prompt,
              "Date is after the selected financial year. 31-03-2011 will be assigned.");
    EXPECT_EQ(boxes.last().title, "Validation message");
}

TEST_F(FinDates, FitFinDateKeepsDateInsideSilently) {
    // The two bounds are part of the year, so they come back unchanged like the date in the
    // middle, and with no box.
    for (const QDate& inside : {d(10, 10, 2010), d(1, 4, 2010), d(31, 3, 2011)})
        EXPECT_EQ(FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, inside), inside);
}

// Unlike FitFinDate, a date before the year also becomes the year end: 15-03-2010 gives
// 31-03-2011, not 01-04-2010. It does so without a box.
TEST_F(FinDates, FinToDateGivesYearEndForAnyDateOutside) {
    EXPECT_EQ(FinToDate(d(15, 3, 2010)), d(31, 3, 2011));
    EXPECT_EQ(FinToDate(d(15, 7, 2011)), d(31, 3, 2011));
    EXPECT_EQ(FinToDate(d(10, 10, 2010)), d(10, 10, 2010));
}

// A date picker's time of day never moves it across a year bound.
TEST_F(FinDates, TimeOfDayOfPickerDoesNotChangeResult) {
    // The last second of the last day still belongs to the year, since only the date part is
    // passed on.
    const QDateTime lastMoment(d(31, 3, 2011), QTime(23, 59, 59));
    EXPECT_TRUE(IsDateInYear(lastMoment.date()));
    EXPECT_EQ(FinToDate(lastMoment.date()), d(31, 3, 2011));
}

// An invalid lastEntry stands for no last entry date.
struct DefaultCase {
    QDate today;
    QDate lastEntry;
    QDate expected;
};

// A last entry date is used only when it lies in the year. With today 10-10-2010 and a last entry
// of 05-01-2012, the entry is passed over and today is the result; when today is outside too, the
// nearer end of the year is taken.
TEST_F(FinDates, GetDefDatePrefersLastEntryThenTodayThenNearerBound) {
    const DefaultCase cases[] = {
        {d(15, 7, 2011), QDate(), d(31, 3, 2011)},          // today after the year
        {d(15, 3, 2010), QDate(), d(1, 4, 2010)},           // today before the year
        {d(10, 10, 2010), QDate(), d(10, 10, 2010)},        // today inside
        {d(15, 7, 2011), d(5, 1, 2011), d(5, 1, 2011)},     // last entry inside
        {d(10, 10, 2010), d(5, 1, 2011), d(5, 1, 2011)},    // ... whatever today is
        {d(10, 10, 2010), d(5, 1, 2012), d(10, 10, 2010)},  // last entry outside
    };
    for (const DefaultCase& c : cases) {
        SetTodayForTests(c.today);
        ctx().dtLastEnt = c.lastEntry;
        EXPECT_EQ(GetDefDate(), c.expected) << "today " << c.today.toString().toStdString();
    }
}

class DefDatesScreen : public FinDates {
  protected:
    // The base SetUp comes first because it sets the year. Both pickers start at 01-01-2000,
    // outside the year, so a picker that was not written shows at once. The screen owns the
    // controls and deletes them with itself.
    void SetUp() override {
        FinDates::SetUp();
        auto* layout = new QVBoxLayout(&screen);
        auto* frame = new QWidget(&screen);  // pickers inside a frame count too
        // Gives the frame its layout, which frame->layout() needs a few lines below.
        new QVBoxLayout(frame);
        dtpFrom = new QDateEdit(d(1, 1, 2000), &screen);
        dtpTo = new QDateEdit(d(1, 1, 2000), frame);
        frame->layout()->addWidget(dtpTo);
        txtNote = new QLineEdit(QStringLiteral("keep"), &screen);
        // QTimeEdit shares its base class QDateTimeEdit with QDateEdit, so it shows that the
        // default date goes to date pickers only.
        tmeTime = new QTimeEdit(QTime(10, 30), &screen);
        // The casts give the list one element type; without them the compiler could not deduce it
        // from different pointer types.
        for (QWidget* w : {static_cast<QWidget*>(dtpFrom), frame, static_cast<QWidget*>(txtNote),
                           static_cast<QWidget*>(tmeTime)})
            layout->addWidget(w);
    }
    QWidget screen;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QLineEdit* txtNote = nullptr;
    QTimeEdit* tmeTime = nullptr;
};

TEST_F(DefDatesScreen, TodayAfterYearSetsEveryPickerToYearEnd) {
    SetTodayForTests(d(15, 7, 2011));
    SetDefDates(&screen);
    EXPECT_EQ(dtpFrom->date(), d(31, 3, 2011));
    EXPECT_EQ(dtpTo->date(), d(31, 3, 2011));
    EXPECT_EQ(txtNote->text(), "keep");
    EXPECT_EQ(tmeTime->time(), QTime(10, 30));
}

TEST_F(DefDatesScreen, LastEntryDateWinsWhateverToday) {
    ctx().dtLastEnt = d(5, 1, 2011);
    // Today is after, before and inside the year in turn, and the last entry date wins each time.
    for (const QDate& today : {d(15, 7, 2011), d(15, 3, 2010), d(10, 10, 2010)}) {
        SetTodayForTests(today);
        SetDefDates(&screen);
        EXPECT_EQ(dtpFrom->date(), d(5, 1, 2011));
        EXPECT_EQ(dtpTo->date(), d(5, 1, 2011));
    }
}

TEST_F(DefDatesScreen, PickerThatRefusesDateKeepsItsValueAfterBox) {
    SetTodayForTests(d(10, 10, 2010));
    // The range still holds the present 01-01-2000, so setting it changes nothing. It ends before
    // 10-10-2010, so the default cannot be taken: the box appears and the other picker is still
    // set.
    dtpTo->setDateRange(d(1, 1, 2000), d(31, 12, 2009));
    boxes.answer(platform::vbOK);
    SetDefDates(&screen);
    EXPECT_EQ(dtpFrom->date(), d(10, 10, 2010));
    EXPECT_EQ(dtpTo->date(), d(1, 1, 2000));
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Util-01/03) "))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Informative message");
}

// Century years are leap years only when 400 divides them, hence 28 days in February 2100 and 29
// in 2000. Months outside 1 to 12 give 0.
TEST(DaysInMonth, FollowsGregorianCalendar) {
    const struct {
        int month, year, days;
    } cases[] = {{2, 2012, 29}, {2, 2011, 28},  {2, 2100, 28},  {2, 2000, 29}, {1, 2011, 31},
                 {4, 2011, 30}, {12, 2011, 31}, {11, 2011, 30}, {13, 2011, 0}, {0, 2011, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// The name must match in full and in its capitals; "february", "Feb" and an empty name give 0.
TEST(DaysInMonthName, ComparesEnglishNamesExactly) {
    const struct {
        const char* name;
        int year, days;
    } cases[] = {{"January", 2011, 31},  {"April", 2011, 30},    {"December", 2011, 31},
                 {"February", 2011, 28}, {"February", 2012, 29}, {"February", 2100, 29},
                 {"february", 2012, 0},  {"Feb", 2012, 0},       {"", 2012, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DaysInMonthName(c.name, c.year), c.days) << c.name << " " << c.year;
}

// The day comes first, so 05-01-2011 is 5 January and not 1 May. An empty text gives an invalid
// date without a box, which the recorder with no answers would report.
TEST(DateFromDayText, ReadsDayFirstTexts) {
    BoxRecorder noBoxes;
    EXPECT_EQ(DateFromDayText("05-01-2011"), d(5, 1, 2011));
    EXPECT_EQ(DateFromDayText("05/Jan/2011"), d(5, 1, 2011));
    EXPECT_EQ(DateFromDayText("31 December 2010"), d(31, 12, 2010));
    EXPECT_FALSE(DateFromDayText("").isValid());
}

// A text that is not empty and cannot be read also gives an invalid date, but tells the user,
// unlike the empty text above.
TEST(DateFromDayText, UnreadableTextShowsBoxAndGivesEmptyDate) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(DateFromDayText("no date").isValid());
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Util-01/02) "));
    EXPECT_TRUE(
        ToldInOwnWords(boxes.last().prompt, "The date is not a valid date.", "Type mismatch"));
    EXPECT_EQ(boxes.last().title, "Informative message");
}

// The invalid date must end the override, since the fixture's TearDown depends on it.
TEST(Clock, InvalidDateRestoresRealToday) {
    SetTodayForTests(d(15, 7, 2011));
    EXPECT_EQ(Today(), d(15, 7, 2011));
    SetTodayForTests(QDate());
    EXPECT_EQ(Today(), QDate::currentDate());
}

}  // namespace
