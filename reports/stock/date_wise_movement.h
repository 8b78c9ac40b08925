#pragma once
// The date-wise stock movement: for each chosen product, the stock at the
// start of each day of the period on which it moved, what came in, what went
// out and the stock at the end of the day, written into StkMntDtPrd (one run
// at a time, run id 0). A product that did not move gets one row on the
// first day when it holds stock, none otherwise. The days come from one
// grouped read of the stock figures and the openings from one more.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"

namespace reports::stock {

struct DatedProduct {
    qint32 prdId = 0;
    QString name;
};

struct DatedMovementRow {
    qint32 prdId = 0;
    QString prdName;
    QDate day;
    double opening = 0, received = 0, issued = 0, closing = 0;
};

// The rows of the period (both days included) for the products in their
// given order; one step of the progress per product.
platform::db::Result ComputeDatedMovement(const QDate& start, const QDate& end,
                                          const std::vector<DatedProduct>& products,
                                          std::vector<DatedMovementRow>* rows,
                                          const core::RowProgress& progress = {});

// Replaces the table's rows by the run's in one transaction; nothing changes
// when a statement fails.
platform::db::Result RunDatedMovement(const QDate& start, const QDate& end,
                                      const std::vector<DatedProduct>& products,
                                      const core::RowProgress& progress = {});

// Empties the table (the window's close).
platform::db::Result ClearDatedMovement();

// The template run: "rptStkMntDtPrd.rpt" to the window, the printer or the
// plain-text file "StkLdgr.txt" of the program folder.
platform::reports::ReportRun DatedMovementReportRun(const QDate& start, const QDate& end,
                                                    platform::reports::Destination destination);

}  // namespace reports::stock
