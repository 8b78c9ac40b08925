#include "reports/stock/movement_pass.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

core::KeyPassSteps ProductSteps(const std::vector<RunProduct>& products,
                                core::ProgressSteps& steps) {
    std::vector<qint32> keys;
    keys.reserve(products.size());
    for (const RunProduct& p : products) keys.push_back(p.prdId);
    return core::KeyPassSteps(steps, std::move(keys));
}

}  // namespace

db::Result ReadSteppedMovement(const QDate& fromDate, const QDate& toDate,
                               const QStringList& typedDocIds, const core::ProductSet& set,
                               const std::vector<RunProduct>& products, core::ProgressSteps& steps,
                               QHash<qint32, core::PeriodMovement>* movements) {
    core::KeyPassSteps passing = ProductSteps(products, steps);
    if (db::Result read =
            core::ReadPeriodMovement(db::cnYear, fromDate, toDate, typedDocIds, set, movements,
                                     [&](qint32 prdId) { passing.PassUpTo(prdId); });
        !read)
        return read;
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
    passing.PassAll();
    return {};
}

}  // namespace reports::stock
