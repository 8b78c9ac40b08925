#pragma once
// The product-wise profit run, per product of the chosen groups, into the
// work table PrdPrft:
//  - "All Transactions": the opening row (its value at the opening rate) and
//    every purchase and sale line of the period, each with its value signed
//    as a contribution to profit (purchases and the opening negative, sales
//    positive);
//  - "Profit as per Sales": every sale line with its own landed rate as the
//    sale rate (Rate) and the unit cost by the chosen basis as at the end
//    date (Profit); the reader works out quantity x (sale rate - cost).
// All products' lines come in one ordered query, their figures in one pass
// each; the rows go in through one prepared insert in one IMMEDIATE
// transaction of the work connection.

#include <QDate>
#include <QString>
#include <vector>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

inline constexpr core::WorkTable kPrdPrftTable{"PrdPrft", "PrdPrftId"};

enum class ProfitKind { AllTransactions = 1, AsPerSales = 2 };
enum class CostBasis { LastPurchase, MasterPurchase, RevisedPurchase };

struct PrdPrftOptions {
    QDate startDate, endDate;
    std::vector<qint32> subGroupIds;
    ProfitKind kind = ProfitKind::AllTransactions;
    CostBasis basis = CostBasis::LastPurchase;
    core::RowProgress progress;  // one step per product of the run, kept or not
};

// One row of PrdPrft: a stock ledger row with its Profit; the quantities of
// a line of no stock direction are Null (its Profit 0).
struct PrdPrftRow : StkLdgRow {
    double profit = 0;
};

// The rows of a run, product by product in key order.
platform::db::Result ComputePrdPrft(const PrdPrftOptions& options, std::vector<PrdPrftRow>* rows);

// Writes a new run in place of oldRunId; the new id, or 0 when anything
// failed and nothing was changed.
qint32 RunPrdPrft(const PrdPrftOptions& options, qint32 oldRunId,
                  platform::db::Result* result = nullptr);

platform::db::Result DeletePrdPrftRun(qint32 runId);

// The rows of a run by main group, group, product name and row number.
platform::db::Result ReadPrdPrftRun(qint32 runId, std::vector<PrdPrftRow>* rows);

// The template run: "RptPrdPrftAll.rpt" or "RptPrdPrftSale.rpt"; "File"
// writes "PrdWsePrft.doc".
platform::reports::ReportRun PrdPrftReportRun(qint32 runId, ProfitKind kind, const QDate& startDate,
                                              const QDate& endDate, bool toFile);

}  // namespace reports::stock
