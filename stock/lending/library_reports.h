#pragma once
// The runs of the lending reports: a member's transactions over a period
// ("RptMmbrTrans.rpt") and the library's transactions of one day
// ("RptLibTrans.rpt"). A book line is in a period when it was issued in it
// or received in it. Both carry the company's name, address and city and
// a heading; data files 0 to 2 are the masters, 3 and 4 the year.

#include <QDate>
#include <QtGlobal>

#include "platform/reports/report_run.h"

namespace stock::lending {

// date(y,m,d) with the month and day in two digits.
QString ReportDate(const QDate& date);

// The member's lines issued or received from `from` to `to`; member 0
// selects nothing.
platform::reports::ReportRun MmbrTransRun(qint32 actId, const QDate& from, const QDate& to);

// Every line of the company and year issued or received on the day.
platform::reports::ReportRun LibDlyRun(const QDate& day);

enum class PeriodCheck { Ok, FocusFrom, FocusTo, Refused };
// The period inside the financial year and in order: "Out of financial
// year." (focus on the date at fault; a To Date before the year on From
// Date) or "From Date Should not be Greater than To Date".
PeriodCheck ChkTransPeriod(const QDate& from, const QDate& to);

}  // namespace stock::lending
