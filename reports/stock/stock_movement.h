#pragma once
// The stock movement run: for each product of the chosen sub groups, its
// stock at the start and the end of a period, what came in and went out by
// the chosen kinds of documents, a rate on a chosen basis and its sales,
// written into the work table StkMnt under a run id of its own.
//
// Every figure is read for all products of the run at once (one grouped
// query per figure) with the answers the stock and rate engines give
// product by product; the rows go in through one prepared insert in one
// IMMEDIATE transaction of the work connection, which also takes the run id.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "core/stock_figures.h"
#include "platform/db.h"

namespace reports::stock {

// Which closing stocks stay in the run (decided before the movement filter).
enum class ClosingFilter { Zero = 0, NonZero = 1, All = 2, Quantity = 3 };
// The comparison of ClosingFilter::Quantity.
enum class QtyComparison { EqualTo = 0, LessThan = 1, GreaterThan = 2 };
// Whether the value is equal to, less than or greater than the quantity.
bool ComparesWith(QtyComparison comparison, double value, double quantity);
// Which movements stay in the run.
enum class MovementFilter { All, NonMoving, Moved };
// Whether a closing stock passes the filter (the quantity and its comparison
// for ClosingFilter::Quantity), and whether a movement (receipts plus
// issues) does.
bool KeepsClosingStock(ClosingFilter filter, QtyComparison comparison, double filterQty,
                       double closing);
bool KeepsMovement(MovementFilter filter, double moved);
// The basis of the rate.
enum class RateBasis {
    LastPurchase = 0,
    LastSales = 1,
    MasterPurchase = 2,
    MasterSales = 3,
    LastRevisedPurchase = 4,
    Mrp = 5
};

// The document kinds the rates come from.
inline constexpr const char* kPurchaseKinds =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170";
inline constexpr const char* kPurchaseKindsWithCarried =
    "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,147,150,151,170";
inline constexpr const char* kSalesKinds =
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,161,165";

// The rate sources of the basis, each read for all products, in the order
// they are tried; false after a failed read (the reader holds it).
bool RateSources(RateBasis basis, core::RateReader& reader, std::vector<core::PerProduct>* sources);
// The product's rate from the first source that gives one other than 0.
double FirstRate(const std::vector<core::PerProduct>& sources, qint32 prdId);

// The default receipt and issue type codes of the report.
inline constexpr const char* kDefaultRecTypes = "'MRNS','PURC','SLRT','EXST','RPKI','OPST'";
inline constexpr const char* kDefaultIssTypes = "'DLCH','SALE','PRRT','SHST','RPKO'";

struct StkMntOptions {
    QDate startDate, endDate;
    std::vector<qint32> subGroupIds;  // ticked sub groups of the tree
    qint32 sourceActId = 0;           // supplier filter; 0 for none
    bool simple = false;              // fills Location
    bool salesQuantity = false;       // fills SalQty and SalRate
    ClosingFilter closing = ClosingFilter::All;
    QtyComparison comparison = QtyComparison::EqualTo;
    double filterQty = 0;
    MovementFilter movement = MovementFilter::Moved;
    bool withRate = false;
    RateBasis basis = RateBasis::LastPurchase;
    QString recTypes, issTypes;  // quoted type codes ("'MRNS','PURC'")
    // One step per product of the run, kept or not, as the year's movements
    // are read for it, then one per grouped read of rates.
    core::RowProgress progress;
};

// One row of StkMnt.
struct StkMntRow {
    qint32 prdId = 0;
    QString prdName, prdCode, prdSubGrp, prdMnGrp, location, unit;
    double opQty = 0, clStk = 0, rctQty = 0, isuQty = 0, rate = 0, salQty = 0, salRate = 0;
};

// The rows of a run, in product key order, computed set-wise.
platform::db::Result ComputeStkMnt(const StkMntOptions& options, std::vector<StkMntRow>* rows);

// Writes a new run in place of oldRunId: computes its rows, then deletes the
// old run, takes the new id and inserts the rows in one transaction of the
// work connection. Gives the new id (also for a run without rows), or 0 when
// anything failed and nothing was changed.
qint32 RunStkMnt(const StkMntOptions& options, qint32 oldRunId,
                 platform::db::Result* result = nullptr);

// Deletes a run (closing the window).
platform::db::Result DeleteStkMntRun(qint32 runId);

}  // namespace reports::stock
