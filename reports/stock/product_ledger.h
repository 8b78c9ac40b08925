#pragma once
// The stock ledger of one product: the ledger rows of the product for a
// period, each carrying the product's code as typed and its location (the
// company's first product field), the lines without rate, written into
// StkLdgr as a run of its own.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

struct PrdLdgOptions {
    QDate startDate, endDate;
    qint32 prdId = 0;
    QString prdCode;             // the code box's text
    core::RowProgress progress;  // one step per stock line of the period
};

// The product's rows: the opening row with its rate, the lines without.
platform::db::Result ComputePrdLdg(const PrdLdgOptions& options, std::vector<StkLdgRow>* rows);

// Writes a new run in place of oldRunId; gives the new id, or 0 when
// anything failed and nothing was changed.
qint32 RunPrdLdg(const PrdLdgOptions& options, qint32 oldRunId,
                 platform::db::Result* result = nullptr);

// The template run of "RptStkLdgr.rpt"; the file of "File" is "StkLdgr.doc".
platform::reports::ReportRun PrdLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate,
                                             platform::reports::Destination destination);

}  // namespace reports::stock
