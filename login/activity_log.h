#pragma once
// The activity log: who printed, changed or deleted which document, and what
// the data deletion removed. One row per action in ActivityLog of the change
// log shared by every company (cnChg).

#include <QDate>
#include <QString>

#include "platform/reports/report_run.h"

namespace login {

// Appends one row: the next ActivityId, the company of the moment, the type
// code, the action, the document's prefix, number, date and party, today's
// date and time, the logged-in user's name (empty for "su") and the amounts
// before and after. Never stops its caller: a failed write is shown
// ("(SaveActivityLog) ...", title "Information") and the caller goes on.
void SaveActivityLog(const QString& docType, const QString& action, const QString& prefix,
                     qint32 docNo, const QString& party, const QDate& docDate, double amtOld,
                     double amtNew);

// The report of the company's rows: template, change-log file, selection
// and the company's details as formulas (destination left to the caller).
platform::reports::ReportRun ActivityLogReport();

}  // namespace login
