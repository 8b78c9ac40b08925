/*
 * Tests dates against the financial year, moves them into it, gives month lengths and reads
 * day-first date texts. Most of the year rules take their bounds from ctx(), which must therefore
 * hold the selected year before they are called; FitFinDate is given its bounds instead. The quiet
 * test IsDateInYear underlies IsInFinYear, FinToDate and GetDefDate, so the year's limits are
 * judged in one way.
 */
#include "core/fin_dates.h"

#include <QStringList>

#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"

namespace core {

using platform::MsgBox;

namespace {

const QString kDateShown = QStringLiteral("dd-MM-yyyy");

// The validity test matters when the bounds are empty dates too: an empty date equals them and
// would otherwise count as inside.
bool isBetween(const QDate& date, const QDate& first, const QDate& last) {
    return date.isValid() && date >= first && date <= last;
}

void showValidation(const QString& message, const QString& title) {
    MsgBox(message, platform::vbInformation + platform::vbOKOnly, title);
}

// Reads a day-first date text such as "05-01-2011", "5/1/2011", "05-Jan-2011"
// or "05 January 2011"; month names are English.
QDate readDayFirstDate(const QString& text) {
    // Tries twelve patterns, and the first that fits the whole text wins. The separator must be
    // the same in both places and the year needs four digits, so "05-01/2011" and "05-01-11" both
    // give the empty date.
    for (const QString& separator :
         {QStringLiteral("-"), QStringLiteral("/"), QStringLiteral(" "), QStringLiteral(".")}) {
        for (const QString& month :
             {QStringLiteral("M"), QStringLiteral("MMM"), QStringLiteral("MMMM")}) {
            const QDate date = QDate::fromString(
                text, QStringLiteral("d") + separator + month + separator + QStringLiteral("yyyy"));
            if (date.isValid()) return date;
        }
    }
    return {};
}

}  // namespace

bool IsDateInYear(const QDate& date) {
    return isBetween(date, ctx().dtYrStart, ctx().dtYrEnd);
}

bool IsInFinYear(const QDate& date) {
    if (IsDateInYear(date)) return true;
    showValidation(QStringLiteral("Date is out of financial year"),
                   QStringLiteral("Validation Message"));
    return false;
}

QDate FitFinDate(const QDate& yearStart, const QDate& yearEnd, const QDate& date) {
    // The empty date counts as the earliest of all dates.
    if (!date.isValid() || date < yearStart) {
        showValidation(QStringLiteral("Date is ealier than the selected financial year. ") +
                           yearStart.toString(kDateShown) + QStringLiteral(" will be assigned."),
                       QStringLiteral("Validation message"));
        return yearStart;
    }
    if (date > yearEnd) {
        showValidation(QStringLiteral("Date is after the selected financial year. ") +
                           yearEnd.toString(kDateShown) + QStringLiteral(" will be assigned."),
                       QStringLiteral("Validation message"));
        return yearEnd;
    }
    return date;
}

QDate FinToDate(const QDate& date) {
    return IsDateInYear(date) ? date : ctx().dtYrEnd;
}

QDate GetDefDate() {
    if (IsDateInYear(ctx().dtLastEnt)) return ctx().dtLastEnt;
    const QDate today = Today();
    if (IsDateInYear(today)) return today;
    // Today is outside the year by now, so one comparison settles which side. For a year from 1
    // April 2010 to 31 March 2011, 10 February 2010 gives 1 April 2010 and 5 May 2011 gives 31
    // March 2011.
    return today < ctx().dtYrStart ? ctx().dtYrStart : ctx().dtYrEnd;
}

int DaysInMonth(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return QDate::isLeapYear(year) ? 29 : 28;
        default:
            return 0;
    }
}

int DaysInMonthName(const QString& monthName, int year) {
    static const QStringList longMonths = {"January", "March",   "May",     "July",
                                           "August",  "October", "December"};
    static const QStringList shortMonths = {"April", "June", "September", "November"};
    if (longMonths.contains(monthName)) return 31;
    if (shortMonths.contains(monthName)) return 30;
    // Century years set this apart from DaysInMonth: February 1900 has 29 days here and 28 there.
    if (monthName == QLatin1String("February")) return year % 4 == 0 ? 29 : 28;
    return 0;
}

QDate DateFromDayText(const QString& text) {
    // Only a text with no characters passes quietly; one of blanks goes on and ends in the box.
    if (text.isEmpty()) return {};
    const QDate read = readDayFirstDate(text.trimmed());
    bool dayIsNumber = false;
    // The first two characters must make a number: "05/1/2011" gives day 5, while "5/1/2011" has
    // "5/" there and ends in the box.
    const int day = text.left(2).toInt(&dayIsNumber);
    const QDate date =
        read.isValid() && dayIsNumber ? QDate(read.year(), read.month(), day) : QDate();
    if (!date.isValid())
        ShowInfoError(
            QStringLiteral("(Util-01/02) "),
            {13, QStringLiteral("The date is not a valid date."), platform::applicationTitle()});
    return date;
}

}  // namespace core
