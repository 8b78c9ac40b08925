#pragma once
// The cash book through its report template: the run "cashbook.rpt" gets
// for a period, to the report window or to the printer.
#include <QDate>

#include "platform/reports/report_run.h"

namespace accounts::ledgers {

platform::reports::ReportRun CashBookTemplateRun(const QDate& fromDate, const QDate& toDate,
                                                 platform::reports::Destination destination);

}  // namespace accounts::ledgers
