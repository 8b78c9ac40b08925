#pragma once
// The stock position run: for the products of the chosen sub groups (of one
// supplier when a source is chosen), the stock on a date against each
// product's minimum and maximum level, how far it lies below the minimum
// (Dificit) or above the maximum (OverStk), written into the work table
// StkPos under a run id of its own. The stocks come in one grouped pass of
// the stock figures, the levels and names with the products.

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

inline constexpr core::WorkTable kStkPosTable{"StkPos", "StkPosId"};

// Which products a run keeps, by their stock and levels.
enum class StkPosFilter {
    ZeroStock,     // stock 0 or less
    NonZeroStock,  // stock above 0
    All,           // every product
    Quantity,      // stock equal to, less than or greater than a quantity
    MinimumStock,  // minimum above 0 and stock at or below it
    ExcessStock,   // stock at or above the maximum
};

struct StkPosOptions {
    QDate date;
    std::vector<qint32> subGroupIds;
    qint32 sourceActId = 0;
    StkPosFilter filter = StkPosFilter::All;
    QtyComparison comparison = QtyComparison::EqualTo;
    double quantity = 0;
    // The automatic minimum-stock mode: stock at or below the minimum,
    // whatever the filter.
    bool automatic = false;
    core::RowProgress progress;  // one step per product of the run, kept or not
};

// One row of StkPos; an empty level is Null.
struct StkPosRow {
    qint32 prdId = 0;
    QString prdCode, prdName, prdSubGrp, prdMnGrp, unit;
    double balStk = 0;
    QVariant minLevel, maxLevel;
    double dificit = 0, overStk = 0;
};

// The rows of a run in product key order.
platform::db::Result ComputeStkPos(const StkPosOptions& options, std::vector<StkPosRow>* rows);

// Writes a new run in place of oldRunId in one transaction; gives the new
// id, also for a run without rows, or 0 when anything failed and nothing
// was changed.
qint32 RunStkPos(const StkPosOptions& options, qint32 oldRunId,
                 platform::db::Result* result = nullptr);

platform::db::Result DeleteStkPosRun(qint32 runId);

// The template run of "&Print Preview" (an empty file name) or "&File".
// sourceName: the chosen source's name, empty for none; note: formula 8's
// value.
struct StkPosReport {
    qint32 runId = 0;
    QDate date;
    qint32 sourceActId = 0;
    QString sourceName, note, fileName;
};
platform::reports::ReportRun StkPosReportRun(const StkPosReport& report);

// Formula 8 of the automatic mode: "Note : This report is generated
// automatically on 30-06-2024 Time : 10:15:00".
QString AutomaticNote(const QDateTime& now);

}  // namespace reports::stock
