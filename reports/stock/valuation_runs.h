#pragma once
// The runs of the work table TempTbl1: the stock valuation (each product's
// closing stock on a date with a rate by the chosen basis) and the fast,
// slow and non-moving items (each product's receipts plus issues of a
// period, with its stock and rate). Every product of the company, or of one
// product group, in name order; the figures come in one grouped pass each,
// the rows go in through one prepared insert in one IMMEDIATE transaction of
// the work connection.

#include <QDate>
#include <QString>
#include <vector>

#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

inline constexpr core::WorkTable kTempTbl1Table{"TempTbl1", "TempTbl1Id"};

struct TempTbl1Row {
    qint32 prdGrpId = 0, prdId = 0;
    double balQty = 0, rate = 0, totQty = 0;
};

// basis: one of the first five (no MRP). prdGrpId 0: every product.
struct StkValOptions {
    QDate date;
    qint32 prdGrpId = 0;
    RateBasis basis = RateBasis::LastPurchase;
    core::RowProgress progress;  // one step per product of the run, kept or not
};

enum class MovingKind { Fast, Slow, NonMoving };

// basis: one of the first four.
struct MovItemsOptions {
    MovingKind kind = MovingKind::Fast;
    QDate fromDate, toDate;
    qint32 prdGrpId = 0;
    RateBasis basis = RateBasis::LastPurchase;
    core::RowProgress progress;  // one step per product of the run, kept or not
};

// The valuation's rate sources: those of the final accounts' stock values
// for the same method (core::StkValueRateSources).
bool ValuationRateSources(RateBasis basis, core::RateReader& reader,
                          std::vector<core::PerProduct>* sources);

platform::db::Result ComputeStkVal(const StkValOptions& options, std::vector<TempTbl1Row>* rows);
// Fast and slow: every product, its closing stock on the to-date and its
// movement; non-moving: the products without receipt or issue in the
// period, with their stock before the from-date and movement 0.
platform::db::Result ComputeMovItems(const MovItemsOptions& options,
                                     std::vector<TempTbl1Row>* rows);

// Write a new run in place of oldRunId; the new id, or 0 when anything
// failed and nothing was changed.
qint32 RunStkVal(const StkValOptions& options, qint32 oldRunId,
                 platform::db::Result* result = nullptr);
qint32 RunMovItems(const MovItemsOptions& options, qint32 oldRunId,
                   platform::db::Result* result = nullptr);

platform::db::Result DeleteTempTbl1Run(qint32 runId);
platform::db::Result ReadTempTbl1Run(qint32 runId, std::vector<TempTbl1Row>* rows);

// The template run of "RptStkVal.rpt": formula 6 the heading ("RptHdng=
// '...'"), the destination, a file's name, and the order of the moving
// items: the fast ones by their movement descending ("-{TempTbl1.TotQty}"),
// the slow ones ascending, the others in name order.
platform::reports::ReportRun StkValReportRun(qint32 runId, const QString& heading,
                                             platform::reports::Destination destination,
                                             const QString& fileName,
                                             const QStringList& sortFields = {});

}  // namespace reports::stock
