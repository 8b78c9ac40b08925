#pragma once
// The stock movement of chosen products as the movement by advanced
// selection and the bank stock statement write it into StkMnt: every kind of
// receipt and issue of the stock engine counted, the closing stock read by
// itself and the opening worked back from it, and a rate on one of five
// bases, raised by a percentage. Each figure is read for all products at
// once; a run is written in one IMMEDIATE transaction of the work connection
// that also takes its id.

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

struct ChosenMovementOptions {
    QDate startDate, endDate;
    ClosingFilter closing = ClosingFilter::All;
    QtyComparison comparison = QtyComparison::EqualTo;
    double filterQty = 0;
    bool withRate = false;
    RateBasis basis = RateBasis::LastPurchase;  // any but Mrp
    // The purchase kinds of the last and the last revised purchase rates.
    const char* purchaseKinds = kPurchaseKindsWithCarried;
    double ratePercent = 0;  // added to the rate after its fall-backs
    // One step per product of the run, kept or not, as the year's movements
    // are read for it, then one for the rates when read.
    core::RowProgress progress;
};

// Where a run's products come from: their keys, read first so that the bar
// steps while the movements are read, and the products themselves, in the
// order of the rows, read after.
struct ChosenProducts {
    std::function<platform::db::Result(std::vector<qint32>*)> readKeys;
    std::function<platform::db::Result(std::vector<RunProduct>*)> readProducts;
};

// The rows of the products that pass the closing-stock filter, in the order
// of the products: OpQty = ClStk - RctQty + IsuQty.
platform::db::Result ComputeChosenMovement(const ChosenMovementOptions& options,
                                           const ChosenProducts& source,
                                           std::vector<StkMntRow>* rows);

// The movement by advanced selection: the products of the ticked sub groups,
// or in list mode those of the picked list (each once, in the order picked),
// narrowed to one supplier's products when sourceActId is above 0.
struct AdvStkMntOptions {
    ChosenMovementOptions movement;
    bool listMode = false;
    std::vector<qint32> subGroupIds;
    std::vector<qint32> listedIds;
    qint32 sourceActId = 0;
    bool simple = false;  // fills Location
};

// A new run in place of oldRunId; its id, or 0 when anything failed and
// nothing changed.
qint32 RunAdvStkMnt(const AdvStkMntOptions& options, qint32 oldRunId,
                    platform::db::Result* result = nullptr);

// The bank stock statement: every product of the ticked sub groups (the
// supplier narrows only the template's selection); only the figures are
// written, the template reads the rest from the masters.
struct BankStkStOptions {
    ChosenMovementOptions movement;
    std::vector<qint32> subGroupIds;
};

// A new run; its id, or 0 when anything failed and nothing was written.
qint32 RunBankStkSt(const BankStkStOptions& options, platform::db::Result* result = nullptr);

}  // namespace reports::stock
