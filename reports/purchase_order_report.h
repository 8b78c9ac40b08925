#pragma once
// The purchase order printed through a report template: the order's lines
// under the company's name and address, in the window layout
// ("RptGenPO.rpt") or the plain one ("RptGenPOT.rpt").

#include "platform/reports/report_run.h"

namespace reports {

// The run for the order of the print target (lngCurTrnId): data files 0 to
// 2 the company's masters, 3 and 4 the year; the company as the formulas
// CompName, Address and City. windowLayout picks the template.
platform::reports::ReportRun PurchaseOrderReport(bool windowLayout);

}  // namespace reports
