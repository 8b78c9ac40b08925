#include "core/stock_valuation.h"

#include <QSqlError>
#include <functional>
#include <memory>
#include <vector>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/db.h"

namespace core {

namespace db = platform::db;

namespace {

// The rate of a product at a date from one source; *ok false on failure.
using RateSource = std::function<double(const QDate&, qint32, db::Result*)>;

// The rate of the product's opening-stock rows entered as opening stock
// (types 84, 85, 98, 99). Read as a single value would be: a failure shows the
// library's box and gives 0.
class OpeningStockRate {
  public:
    explicit OpeningStockRate(const QString& cnYear)
        : query_(db::prepare(
              cnYear, QStringLiteral("Select Rate from OpStk where %1 and DocId in (84, 85, 98, "
                                     "99) order by OpStkId limit 1")
                          .arg(QLatin1String(kProductOfYearCond)))) {
        ready_ = db::preparedResult(cnYear, query_);
        query_.setForwardOnly(true);
    }

    double at(qint32 prdId) {
        const db::Result read =
            ready_ ? db::exec(query_, {prdId, ctx().intNewId, ctx().intOldId}) : ready_;
        if (!read) {
            ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
            return 0;
        }
        const double rate = query_.next() ? NumVal(query_.value(0)) : 0.0;
        query_.finish();
        return rate;
    }

  private:
    QSqlQuery query_;
    db::Result ready_;
};

RateSource FromLastRate(const QString& cn, const QString& docIdList, const QString& source,
                        const QString& kind) {
    auto lookup = std::make_shared<LastRateLookup>(cn, docIdList, source, kind);
    return [lookup](const QDate& date, qint32 prdId, db::Result* ok) {
        return lookup->at(date, prdId, ok);
    };
}

RateSource FromLandRate(const QString& cnYear) {
    auto finder = std::make_shared<LatestDocLineFinder>(cnYear, ctx().intNewId, ctx().intOldId,
                                                        QLatin1String(kStkValPurchaseDocIds));
    return [finder](const QDate& date, qint32 prdId, db::Result* ok) {
        const auto line = finder->find(prdId, date, ok);
        return line ? LandRateOf(*line) : 0.0;
    };
}

RateSource FromOpeningStock(const QString& cnYear) {
    auto rate = std::make_shared<OpeningStockRate>(cnYear);
    return [rate](const QDate&, qint32 prdId, db::Result*) { return rate->at(prdId); };
}

// The rate sources of a method, each prepared once for the whole run.
std::vector<RateSource> SourcesOfMethod(int method, const QString& cnMst, const QString& cnYear) {
    const QString purchases = QLatin1String(kStkValPurchaseDocIds);
    const QString sales = QLatin1String(kStkValSalesDocIds);
    auto carriedForward = [&] {
        return FromLastRate(cnYear, QStringLiteral("147"), QStringLiteral("Tns"),
                            QStringLiteral("Pur"));
    };
    switch (method) {
        case StkValLastPurchase:
            return {FromLastRate(cnYear, purchases, QStringLiteral("Tns"), QStringLiteral("Pur")),
                    FromOpeningStock(cnYear), carriedForward()};
        case StkValLastSale:
            return {FromLastRate(cnYear, sales, QStringLiteral("Tns"), QStringLiteral("Sal"))};
        case StkValMasterPurchase:
            return {FromLastRate(cnMst, QString(), QStringLiteral("Mst"), QStringLiteral("Pur")),
                    FromOpeningStock(cnYear), carriedForward()};
        case StkValMasterSale:
            return {FromLastRate(cnMst, QString(), QStringLiteral("Mst"), QStringLiteral("Sal"))};
        case StkValLandedRate:
            return {FromLandRate(cnYear), FromOpeningStock(cnYear), carriedForward()};
        default:
            return {};
    }
}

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
    const db::Result read = db::select(cnMst, sql, values, &query);
    while (read && query.next()) prdIds->push_back(query.value(0).toInt());
    return read;
}

double OpeningStockAsEntered(const QString& cnYear) {
    return NumVal(GetScalar(cnYear,
                            QStringLiteral("Select Sum(Qty * Rate) from OpStk where NewId = ? "
                                           "and OldId = ?"),
                            {ctx().intNewId, ctx().intOldId}));
}

}  // namespace

double GetStkValue(const QString& cnMst, const QString& cnYear, const QDate& date, int method,
                   qint32 subGroupId, const QString& mode,
                   const std::function<void(int, int)>& progress, db::Result* ok) {
    db::passOn(ok, {});
    const QString stockMode = mode.trimmed().toUpper();
    if (stockMode == QLatin1String("OP") && date == ctx().dtYrStart && subGroupId == 0)
        return OpeningStockAsEntered(cnYear);

    std::vector<qint32> prdIds;
    if (const db::Result listed = ProductsToValue(cnMst, subGroupId, &prdIds); !listed) {
        db::passOn(ok, listed);
        return 0;
    }

    std::vector<RateSource> sources = SourcesOfMethod(method, cnMst, cnYear);
    const bool valueNegative = ctx().blnNegStkVal != 0;
    double total = 0;
    db::Result read;
    for (std::size_t i = 0; i < prdIds.size() && read; ++i) {
        if (progress) progress(static_cast<int>(i + 1), static_cast<int>(prdIds.size()));
        const qint32 prdId = prdIds[i];
        const double qty =
            GetPrdStk(date, date, prdId, cnYear, stockMode, ctx().intNewId, ctx().intOldId, &read);
        if (!read || (qty <= 0 && !valueNegative)) continue;
        double rate = 0;
        for (std::size_t s = 0; s < sources.size() && rate == 0 && read; ++s)
            rate = sources[s](date, prdId, &read);
        total += rate * qty;
    }
    if (!read) {
        db::passOn(ok, read);
        return 0;
    }
    return total;
}

}  // namespace core
