/*
 * Wraps two of core's stock reads so that the run's progress moves while they go. Each builds a
 * KeyPassSteps over the product keys and gives the read a callback that reports the key reached. A
 * failed read returns its error at once, without the closing PassAll.
 */
#include "reports/stock/movement_pass.h"

namespace reports::stock {

namespace db = platform::db;

db::Result ReadSteppedMovement(const QDate& fromDate, const QDate& toDate,
                               const QStringList& typedDocIds, const core::ProductSet& set,
                               const std::vector<qint32>& prdIds, core::ProgressSteps& steps,
                               QHash<qint32, core::PeriodMovement>* movements) {
    core::KeyPassSteps passing(steps, prdIds);
    if (db::Result read =
            core::ReadPeriodMovement(db::cnYear, fromDate, toDate, typedDocIds, set, movements,
                                     [&](qint32 prdId) { passing.PassUpTo(prdId); });
        !read)
        return read;
    // Products beyond the last key reported, or all of them when none was, still owe their step.
    passing.PassAll();
    return {};
}

db::Result ReadSteppedQuantities(const QDate& date, const QString& mode,
                                 const core::ProductSet& set, const std::vector<qint32>& prdIds,
                                 core::ProgressSteps& steps,
                                 QHash<qint32, core::StockParts>* quantities) {
    core::KeyPassSteps passing(steps, prdIds);
    if (db::Result read = core::ReadQuantities(db::cnYear, date, mode, set, quantities,
                                               [&](qint32 prdId) { passing.PassUpTo(prdId); });
        !read)
        return read;
    // As above, this settles the products the callback did not reach.
    passing.PassAll();
    return {};
}

}  // namespace reports::stock
