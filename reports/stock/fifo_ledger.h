#pragma once
// The first-in first-out stock ledger of one product: its stock ledger rows
// for a period, and after each row the stock left split into rate layers,
// oldest first. A receipt joins the layer of its own rate, wherever that
// stands, or opens a new layer at the end; an issue takes from the oldest
// layers; an issue that finds no stock left leaves one negative layer at its
// own rate. Each ledger row owns its own copy of the queue, written into the
// work table TempStkRate under the row's TempId.

#include <QDate>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

struct RateLayer {
    double balQty = 0, rate = 0;
    bool operator==(const RateLayer&) const = default;
};
using LayerQueue = std::vector<RateLayer>;

// The queue a row starts from: the previous row's layers without those it
// left at 0.
LayerQueue CarriedLayers(const LayerQueue& previous);

// A receipt of qty at rate: added to the layer of that rate (compared as
// numbers) in its place, else a new layer at the end.
void ReceiveIntoLayers(LayerQueue* queue, double qty, double rate);

// An issue of qty: taken from the oldest layers; a layer emptied exactly
// stays with 0, a negative layer met is consumed whole; what no layer can
// give leaves one layer of minus that quantity at the issue's rate. An issue
// of 0 or less changes nothing.
void IssueFromLayers(LayerQueue* queue, double qty, double issueRate);

struct FifoLdgOptions {
    QDate startDate, endDate;
    qint32 prdId = 0;
    core::RowProgress progress;  // one step per stock line of the period
};

struct FifoLdgRow {
    StkLdgRow row;
    LayerQueue layers;
};

// The product's ledger rows with the layers after each.
platform::db::Result ComputeFifoLdg(const FifoLdgOptions& options, std::vector<FifoLdgRow>* rows);

// Writes a new run in place of oldRunId into StkLdgr and TempStkRate, in one
// transaction; gives the new id, or 0 when anything failed and nothing was
// changed.
qint32 RunFifoLdg(const FifoLdgOptions& options, qint32 oldRunId,
                  platform::db::Result* result = nullptr);

// Deletes a run's rows and layers (closing the window).
platform::db::Result DeleteFifoLdgRun(qint32 runId);

// The layers of a ledger row of a run, oldest first.
platform::db::Result ReadRunLayers(qint32 runId, std::vector<std::pair<qint32, RateLayer>>* layers);

// The template run: each ledger row of the run with its own layers; the
// file of "File" is "StkLdgrRate.doc".
platform::reports::ReportRun FifoLdgReportRun(qint32 runId, const QDate& startDate,
                                              const QDate& endDate,
                                              platform::reports::Destination destination);

}  // namespace reports::stock
