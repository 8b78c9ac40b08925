#include "reports/stock/movement_pass.h"

#include <algorithm>
#include <limits>

namespace reports::stock {

namespace db = platform::db;

db::Result ReadSteppedMovement(const QDate& fromDate, const QDate& toDate,
                               const QStringList& typedDocIds, const core::ProductSet& set,
                               const std::vector<RunProduct>& products, core::ProgressSteps& steps,
                               QHash<qint32, core::PeriodMovement>* movements) {
    std::vector<qint32> keys;
    keys.reserve(products.size());
    for (const RunProduct& p : products) keys.push_back(p.prdId);
    std::sort(keys.begin(), keys.end());
    std::size_t passed = 0;
    auto passUpTo = [&](qint32 prdId) {
        for (; passed < keys.size() && keys[passed] <= prdId; ++passed) steps.Step();
    };
    if (db::Result read = core::ReadPeriodMovement(db::cnYear, fromDate, toDate, typedDocIds, set,
                                                   movements, passUpTo);
        !read)
        return read;
    passUpTo(std::numeric_limits<qint32>::max());
    return {};
}

}  // namespace reports::stock
