#pragma once
// The runs of the opening-balance registers: the year's balances by account
// under the company's heading. Data file 0 is the year, 1 the masters; no
// selection, and no database password is handed over.

#include "platform/reports/report_run.h"

namespace account_masters {

// "RptOpBal.rpt" with the company name, both address lines, city and pin.
platform::reports::ReportRun OpBalRegisterRun();

// "RptOpnBal.rpt" with the company name, first address line, city, pin and
// the report title.
platform::reports::ReportRun OpnBalReportRun();

}  // namespace account_masters
