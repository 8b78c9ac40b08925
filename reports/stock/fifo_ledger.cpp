/*
 * Splits the stock of one product into rate layers after every ledger row and stores both under
 * one run id. ComputeFifoLdg walks the rows of ComputeStkLdg in order, carrying one queue along
 * and copying it into each row. RunFifoLdg then writes the rows to StkLdgr first, because the
 * layers in TempStkRate need the TempIds given there. DeleteFifoLdgRun, ReadRunLayers and
 * FifoLdgReportRun work on a stored run by its id.
 */
#include "reports/stock/fifo_ledger.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/report_runs.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

const QString kDeleteLayers = QStringLiteral("Delete from TempStkRate where SLId = ?");

// A row with any issue quantity is treated as an issue, and its receipt quantity is then not
// looked at. A row without a closing stock is never one.
bool IsIssue(const StkLdgRow& row) {
    return !row.clStk.isNull() && row.isuQty.toDouble() != 0;
}

// The layers after the row, from the layers before it.
LayerQueue LayersAfter(const LayerQueue& before, const StkLdgRow& row) {
    LayerQueue queue = CarriedLayers(before);
    // A row without a closing stock moves nothing, but the layers left at 0 are already gone from
    // its copy.
    if (row.clStk.isNull()) return queue;
    if (IsIssue(row))
        IssueFromLayers(&queue, row.isuQty.toDouble(), row.rate);
    else
        ReceiveIntoLayers(&queue, row.rctQty.toDouble(), row.rate);
    return queue;
}

db::Result InsertLayers(qint32 runId, const std::vector<FifoLdgRow>& rows,
                        const std::vector<qint32>& tempIds) {
    // Leftovers of an earlier program under the same id would mix in.
    if (db::Result cleared = db::exec(db::cnWork, kDeleteLayers, {runId}); !cleared) return cleared;
    // Row i goes with tempIds[i], so the ids must stand in the order of the rows, one for each.
    // Layers are inserted from the front of the queue, the order ReadRunLayers relies on.
    db::RowStatement insert(db::cnWork, QStringLiteral("Insert into TempStkRate (SLId, TempId, "
                                                       "BalQty, Rate) values (?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const RateLayer& layer : rows[i].layers)
            if (db::Result added = insert.run({runId, tempIds[i], layer.balQty, layer.rate});
                !added)
                return added;
    return {};
}

}  // namespace

LayerQueue CarriedLayers(const LayerQueue& previous) {
    LayerQueue queue;
    for (const RateLayer& layer : previous)
        if (layer.balQty != 0) queue.push_back(layer);
    return queue;
}

void ReceiveIntoLayers(LayerQueue* queue, double qty, double rate) {
    // A negative layer of the same rate is filled up by the receipt: -3 at 10 and a receipt of 5
    // at 10 leave 2 at 10. At another rate the negative layer stays in front of the new one.
    for (RateLayer& layer : *queue) {
        if (layer.rate == rate) {
            layer.balQty += qty;
            return;
        }
    }
    queue->push_back({qty, rate});
}

void IssueFromLayers(LayerQueue* queue, double qty, double issueRate) {
    if (qty <= 0) return;
    auto layer = queue->begin();
    while (qty > 0 && layer != queue->end()) {
        // With layers of 5 at 10 and 8 at 12, an issue of 7 erases the first, goes on with 2 and
        // leaves 6 at 12. An issue of exactly 5 stops here and leaves 0 at 10, which the next
        // row's CarriedLayers drops.
        if (layer->balQty >= qty) {
            layer->balQty -= qty;
            return;
        }
        // Taking off a negative layer raises what is still to be issued: an issue of 2 that meets
        // only -3 becomes 5 and ends as one layer of -5.
        qty -= layer->balQty;
        layer = queue->erase(layer);
    }
    if (qty > 0) queue->push_back({-qty, issueRate});
}

db::Result ComputeFifoLdg(const FifoLdgOptions& o, std::vector<FifoLdgRow>* rows) {
    rows->clear();
    std::vector<StkLdgRow> ledger;
    if (db::Result read =
            ComputeStkLdg(OneProductLedger(o.startDate, o.endDate, o.prdId, o.progress), &ledger);
        !read)
        return read;
    LayerQueue layers;
    for (StkLdgRow& row : ledger) {
        // This opening row starts the queue afresh with one layer, the whole opening quantity at
        // the row's rate.
        if (row.docType == QLatin1String("OPST") && row.trnId == -1)
            layers = {{row.opQty, row.rate}};
        else
            layers = LayersAfter(layers, row);
        // The row is moved only now, after LayersAfter has read it; the queue is copied, since the
        // next row goes on from it.
        rows->push_back({std::move(row), layers});
    }
    return {};
}

qint32 RunFifoLdg(const FifoLdgOptions& options, qint32 oldRunId, db::Result* result) {
    std::vector<FifoLdgRow> rows;
    if (db::Result computed = ComputeFifoLdg(options, &rows); !computed) {
        db::passOn(result, computed);
        return 0;
    }
    std::vector<StkLdgRow> ledger;
    for (const FifoLdgRow& r : rows) ledger.push_back(r.row);
    return core::ReplaceRun(
        db::cnWork, core::kStkLdgrTable, oldRunId,
        [&](qint32 runId) -> db::Result {
            // ReplaceRun is handed kStkLdgrTable alone, so the old run's layers are deleted here,
            // within its work. An id of 0 or less means there is no earlier run.
            if (oldRunId > 0)
                if (db::Result removed = db::exec(db::cnWork, kDeleteLayers, {oldRunId}); !removed)
                    return removed;
            std::vector<qint32> tempIds;
            if (db::Result added = InsertStkLdgRows(runId, ledger, &tempIds); !added) return added;
            return InsertLayers(runId, rows, tempIds);
        },
        result);
}

db::Result DeleteFifoLdgRun(qint32 runId) {
    // RunFifoLdg gives 0 after a failure, so such an id is accepted and nothing is deleted.
    if (runId <= 0) return {};
    return db::inTransaction(db::cnWork, [runId]() -> db::Result {
        if (db::Result removed = db::exec(db::cnWork, kDeleteLayers, {runId}); !removed)
            return removed;
        return db::exec(db::cnWork, QStringLiteral("Delete from StkLdgr where SLId = ?"), {runId});
    });
}

db::Result ReadRunLayers(qint32 runId, std::vector<std::pair<qint32, RateLayer>>* layers) {
    layers->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnWork,
                                     QStringLiteral("Select TempId, BalQty, Rate from TempStkRate "
                                                    "where SLId = ? order by TempStkRateId"),
                                     {runId}, &query);
        !read)
        return read;
    while (query.next())
        layers->push_back(
            {query.value(0).toInt(), {query.value(1).toDouble(), query.value(2).toDouble()}});
    return {};
}

platform::reports::ReportRun FifoLdgReportRun(qint32 runId, const QDate& startDate,
                                              const QDate& endDate,
                                              platform::reports::Destination destination) {
    platform::reports::ReportRun run =
        LedgerReportRun(QStringLiteral("RptStkLdgrRate.rpt"), QStringLiteral("StkLdgrRate.doc"),
                        startDate, endDate, destination);
    // Without the TempId condition each ledger row would be paired with the layers of every row of
    // the run.
    run.selectionFormula = QStringLiteral("{StkLdgr.SLId} = ") + QString::number(runId) +
                           QStringLiteral(" And {StkLdgr.TempId} = {TempStkRate.TempId}");
    run.dataFiles.insert(0, core::ctx().strWorkDb);
    run.dataFiles.insert(1, core::ctx().strWorkDb);
    run.windowTitle = QStringLiteral("Stock Ledger Ratewise FIFO");
    return run;
}

}  // namespace reports::stock
