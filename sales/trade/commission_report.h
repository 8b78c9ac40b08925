#pragma once
// The run of the commission report ("RptCommission.rpt"): the entries of
// the company and year between two dates, with the company's name,
// address and phone as formulas.

#include <QDate>

#include "platform/reports/report_run.h"

namespace sales::trade {

platform::reports::ReportRun CommissionReportRun(const QDate& from, const QDate& to);

}  // namespace sales::trade
