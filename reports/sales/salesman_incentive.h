#pragma once
// The salesman incentive of "Report 2" without widgets: every line of the
// period's counter bills (kinds 135 and 141) that carries a salesman, its
// value and the incentive of the product's latest rate dated on or before
// its bill, written into the work table TmpSMComInc in one statement.
#include <QDate>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports::sales {

struct IncentiveChoice {
    QDate from, to;
    qint32 salesman = 0;  // 0: every salesman
};

// Empties TmpSMComInc and writes the period's lines, in one transaction of
// the work connection. A line without a salesman or without a rate dated by
// its bill is left out; a rate of a type other than 1 (percent of the value)
// or 2 (amount per unit) earns 0. The progress moves through the period as
// its lines are written.
platform::db::Result FillSalesmanIncentive(const IncentiveChoice& choice,
                                           const core::RowProgress& progress = {});

// The runs of RptSManRpt: "Report 1" over the incentive rows the counter
// recorded (salesman 0: all, named "All"), "Report 2" over TmpSMComInc.
platform::reports::ReportRun SalesmanReportRun(const IncentiveChoice& choice,
                                               const QString& salesmanName);
platform::reports::ReportRun SalesmanIncentiveRun();
// The product-wise incentive of one salesman over the counter cash bills.
platform::reports::ReportRun SalesmanProductIncentiveRun(const IncentiveChoice& choice);

}  // namespace reports::sales
