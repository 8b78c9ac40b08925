#pragma once
// Brings the suppliers' party rates (PrtyWRate, RateType '2') and the
// products' sources (PrdSource) up to date from the purchase lines of the
// working year. Every purchase line, oldest date first, moves the supplier's
// latest party row on or before its date to that date with its rate (or adds
// one), and gives the product a source row for the supplier when it has none.

#include <QtGlobal>
#include <functional>

#include "platform/db.h"

namespace stock_info {

// Told before the first line (done 0) and after each line.
using LineProgress = std::function<void(int done, int total)>;

// The whole run is one transaction of the masters connection: a failure
// undoes every row written and comes back as the result.
platform::db::Result UpdateRatesAndSources(qint16 newId, qint16 oldId,
                                           const LineProgress& progress = {});

}  // namespace stock_info
