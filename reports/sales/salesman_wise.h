#pragma once
// The salesman-wise sales report without widgets: the ticked salesmen
// written as a run of RemLet (which the templates join), and the report run
// of the period's counter bills, with or without the sales returns.
#include <QDate>
#include <QList>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

// Writes one RemLet row (DrBal 0) per ticked salesman in place of the old
// run (none for 0), in one IMMEDIATE transaction of the work connection.
// Gives the new run id, or 0 when it failed (the reason in *result) and the
// old run is as it was.
qint32 FillSalesmanRun(const QList<qint32>& ticked, qint32 oldRunId,
                       platform::db::Result* result = nullptr);

// The rows of a run id already taken, in the caller's transaction: one per
// ticked row of the salesmen list, in the list's order. The progress steps
// once per list row, ticked or not.
platform::db::Result WriteSalesmanRows(qint32 runId, const QList<CheckedEntry>& listed,
                                       const core::RowProgress& progress = {});

struct SalesmanWiseChoice {
    QDate from, to;
    qint32 runId = 0;
    bool withReturns = false;  // "Print with sales return"
};

platform::reports::ReportRun SalesmanWiseRun(const SalesmanWiseChoice& choice);

}  // namespace reports::sales
