#pragma once
// The runs of the master list reports: the company's masters database and
// its name and address as formulas.

#include "platform/reports/report_run.h"

namespace reports {

// The term master list ("RptTermMst.rpt"), every term of the company.
platform::reports::ReportRun TermMasterReport();

// The account list ("RptActMst.rpt", intDocId 1) or the product list
// ("RptPrdMst.rpt", any other intDocId) of the working company, as the
// working context's intDocId asks at the moment.
platform::reports::ReportRun ProductMasterReport();

}  // namespace reports
