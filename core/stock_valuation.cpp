/*
 * Joins in-memory results: the list of products to value, a map of their quantities and the rate
 * tables of the chosen method. GetStkValue first settles the one case that a single sum answers,
 * then lists the products, reads quantities and rates for that scope, and walks the list once to
 * add up the total. The reads depend on each other's success: the first one that fails ends the
 * run before the next is started.
 */
#include "core/stock_valuation.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>
#include <optional>
#include <span>
#include <vector>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// The products to value, in name order; false on failure.
db::Result ProductsToValue(const QString& cnMst, qint32 subGroupId, std::vector<qint32>* prdIds) {
    QString sql = QStringLiteral("Select PrdId from PrdMst where NewId = ?");
    QVariantList values{ctx().intNewId};
    if (subGroupId != 0) {
        sql += QStringLiteral(" and PrdGrpId = ?");
        values << subGroupId;
    }
    sql += QStringLiteral(" order by PrdName");
    QSqlQuery query;
    if (const db::Result failed = db::select(cnMst, sql, values, &query); !failed) return failed;
    while (query.next()) prdIds->push_back(query.value(0).toInt());
    return {};
}

double OpeningStockAsEntered(const QString& cnYear) {
    return NumVal(GetScalar(cnYear,
                            QStringLiteral("Select Sum(Qty * Rate) from OpStk where NewId = ? "
                                           "and OldId = ?"),
                            {ctx().intNewId, ctx().intOldId}));
}

}  // namespace

// Chaining with && stops at the first failed read. A table's position in the vector is its
// priority, so the order of the add calls decides which rate wins.
bool StkValueRateSources(int method, RateReader& reader, std::vector<PerProduct>* sources) {
    // Appends an empty table and lets the reader fill it in place. The pointer is used only during
    // the call, because the next emplace_back may move the elements.
    auto add = [sources](auto read) {
        sources->emplace_back();
        return read(&sources->back());
    };
    auto lastPurchase = [&](PerProduct* r) {
        return reader.lastDocumentRate(kStkValPurchaseDocIds, false, r);
    };
    auto carriedForward = [&](PerProduct* r) { return reader.lastDocumentRate("147", false, r); };
    auto entered = [&](PerProduct* r) { return reader.enteredOpeningRate(r); };
    switch (method) {
        case StkValLastPurchase:
            return add(lastPurchase) && add(entered) && add(carriedForward);
        case StkValLastSale:
            return add([&](PerProduct* r) {
                return reader.lastDocumentRate(kStkValSalesDocIds, true, r);
            });
        case StkValMasterPurchase:
            return add([&](PerProduct* r) { return reader.masterRate(false, r); }) &&
                   add(entered) && add(carriedForward);
        case StkValMasterSale:
            return add([&](PerProduct* r) { return reader.masterRate(true, r); });
        case StkValLandedRate:
            return add([&](PerProduct* r) {
                       return reader.landedRate(kStkValPurchaseDocIds, r);
                   }) &&
                   add(entered) && add(carriedForward);
        // No table is added and no error raised, so each rate stays 0 in GetStkValue.
        default:
            return true;
    }
}

double GetStkValue(const QString& cnMst, const QString& cnYear, const QDate& date, int method,
                   qint32 subGroupId, const QString& mode, const StkValueProgress& progress,
                   db::Result* ok) {
    db::passOn(ok, {});
    const QString stockMode = mode.trimmed().toUpper();
    // The sum has no group filter, so this shortcut holds only when all products are wanted.
    if (stockMode == QLatin1String("OP") && date == ctx().dtYrStart && subGroupId == 0)
        return OpeningStockAsEntered(cnYear);

    std::vector<qint32> prdIds;
    if (const db::Result listed = ProductsToValue(cnMst, subGroupId, &prdIds); !listed) {
        db::passOn(ok, listed);
        return 0;
    }
    if (prdIds.empty()) return 0;
    const int count = static_cast<int>(prdIds.size());
    // Calling an empty std::function throws, hence the test.
    auto report = [&progress, count](int done) {
        if (progress) progress(done, count);
    };
    report(0);

    const ProductSet scope = subGroupId == 0 ? ProductSet() : ProductSet(prdIds);
    QHash<qint32, StockParts> stock;
    RateReader rates(cnMst, cnYear, date, scope);
    std::vector<PerProduct> sources;
    db::Result read = ReadQuantities(cnYear, date, stockMode, scope, &stock);
    // The bool only tells that a read failed; the error itself has to be fetched from the reader.
    if (read && !StkValueRateSources(method, rates, &sources)) read = rates.error();
    if (!read) {
        report(count);
        db::passOn(ok, read);
        return 0;
    }

    const bool valueNegative = ctx().blnNegStkVal != 0;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        const qint32 prdId = prdIds[static_cast<std::size_t>(i)];
        const double qty = stock.value(prdId).quantity();
        if (qty > 0 || valueNegative) {
            double rate = 0;
            // A product missing from a table counts as rate 0 there. With rates 0, 12.5 and 11 the
            // loop stops at 12.5, so a quantity of 4 adds 50; a quantity of -4, when negatives are
            // valued, takes off 50.
            for (std::size_t s = 0; s < sources.size() && rate == 0; ++s)
                rate = sources[s].value(prdId, 0.0);
            total += rate * qty;
        }
        report(i + 1);
    }
    return total;
}

}  // namespace core
