#pragma once
// The year's movements of a run's products, the longest read of a stock
// movement run, with the run's progress moving while the pass goes: each
// product of the run is one step once the pass, which reads the products in
// key order, has reached or gone past its key, kept or not.

#include <QDate>
#include <QHash>
#include <QStringList>
#include <vector>

#include "core/row_progress.h"
#include "core/stock_figures.h"
#include "platform/db.h"

namespace reports::stock {

// core::ReadPeriodMovement of the products (their keys, in any order),
// stepping steps once per product.
platform::db::Result ReadSteppedMovement(const QDate& fromDate, const QDate& toDate,
                                         const QStringList& typedDocIds,
                                         const core::ProductSet& set,
                                         const std::vector<qint32>& prdIds,
                                         core::ProgressSteps& steps,
                                         QHash<qint32, core::PeriodMovement>* movements);

// core::ReadQuantities of the products (their keys), stepping steps once
// per product likewise.
platform::db::Result ReadSteppedQuantities(const QDate& date, const QString& mode,
                                           const core::ProductSet& set,
                                           const std::vector<qint32>& prdIds,
                                           core::ProgressSteps& steps,
                                           QHash<qint32, core::StockParts>* quantities);

}  // namespace reports::stock
