#pragma once
// The runs of the master list reports: the company's masters database and
// its name and address as formulas.

#include "platform/reports/report_run.h"

namespace reports {

// The term master list ("RptTermMst.rpt"), every term of the company.
platform::reports::ReportRun TermMasterReport();

}  // namespace reports
