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
#include "platform/db.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// A figure per product; a product that is absent has none, which counts 0.
using PerProduct = QHash<qint32, double>;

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

// Which products a pass reads. For all the company's products every row of
// the year is read and the join leaves out what it does not need; for a sub
// group the pass names its products, so that it follows their index instead
// of reading the whole year for a handful of them. The ids are the masters'
// own keys, never outside input.
class ProductScope {
  public:
    ProductScope(qint32 subGroupId, const std::vector<qint32>& prdIds) {
        if (subGroupId == 0) return;
        QStringList ids;
        ids.reserve(static_cast<qsizetype>(prdIds.size()));
        for (qint32 id : prdIds) ids << QString::number(id);
        ids_ = ids.join(QStringLiteral(", "));
    }

    bool all() const { return ids_.isEmpty(); }

    // " and <column> in (...)", or nothing for all products.
    QString condition(const char* column) const {
        if (all()) return QString();
        return QStringLiteral(" and %1 in (%2)").arg(QLatin1String(column), ids_);
    }

  private:
    QString ids_;
};

// The document types of a list ("1,6,8") as SQL text. The lists are the
// program's own constants.
QString DocIdSql(const char* list) {
    QVector<int> docIds;
    ParseDocIdList(QLatin1String(list), &docIds);
    return SqlIdList(std::span<const int>(docIds.constData(), docIds.size()));
}

// ---- Quantities --------------------------------------------------------------

// A product's opening stock, receipts and issues, a Null sum counting 0.
struct StockParts {
    double opening = 0, receipts = 0, issues = 0;
    double quantity() const { return opening + receipts - issues; }
};

// The quantity of every product at the date, as GetPrdStk gives it product
// by product: opening stock plus receipts less issues from the year's first
// day to the end of the day before the date ("OP") or of the date ("CL").
// Any other mode counts nothing. False on failure.
db::Result ReadQuantities(const QString& cnYear, const QDate& date, const QString& mode,
                          const ProductScope& scope, QHash<qint32, StockParts>* parts) {
    const bool opening = mode == QLatin1String("OP");
    if (!opening && mode != QLatin1String("CL")) return {};

    QSqlQuery query;
    if (const db::Result failed = db::select(
            cnYear,
            QStringLiteral("Select PrdId, Sum(Qty) from OpStk where NewId = ? and OldId = "
                           "?%1 group by PrdId")
                .arg(scope.condition("PrdId")),
            {ctx().intNewId, ctx().intOldId}, &query);
        !failed)
        return failed;
    while (query.next()) (*parts)[query.value(0).toInt()].opening = NumVal(query.value(1));
    query.finish();

    // Before the year's first day there is the opening stock alone.
    if (opening && date == ctx().dtYrStart) return {};

    // SF2 first, through its (PrdId, SF1Id, Qty) index: the lines come grouped
    // by product with no sort, each header found by its key.
    const QDate endDay = opening ? date : date.addDays(1);
    if (const db::Result failed = db::select(
            cnYear,
            QStringLiteral("Select SF2.PrdId, Sum(Case when SF1.DocId in (%1) then SF2.Qty "
                           "end), Sum(Case when SF1.DocId in (%2) then SF2.Qty end) from "
                           "SF2 cross join SF1 where SF1.SF1Id = SF2.SF1Id and SF1.NewId = "
                           "? and SF1.OldId = ? and SF1.DocDate >= ? and SF1.DocDate < "
                           "?%3 group by SF2.PrdId")
                .arg(SqlIdList(kStkRecDocIds), SqlIdList(kStkIssDocIds),
                     scope.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(ctx().dtYrStart),
             platform::vb::StoredDate(endDay)},
            &query);
        !failed)
        return failed;
    while (query.next()) {
        StockParts& product = (*parts)[query.value(0).toInt()];
        product.receipts = NumVal(query.value(1));
        product.issues = NumVal(query.value(2));
    }
    return {};
}

// ---- Rate sources ------------------------------------------------------------

// Reads the rate sources of the methods, each for all products at once, with
// the same answers as the product-by-product lookups: the latest document
// line as LatestDocLineFinder picks it, the rate-master row in force as
// RateMasterFinder finds it, the opening-stock row first in key order.
class RateReader {
  public:
    RateReader(const QString& cnMst, const QString& cnYear, const QDate& date,
               const ProductScope& scope)
        : cnMst_(cnMst), cnYear_(cnYear), dayAfter_(StoredDayAfter(date)), scope_(scope) {}

    // GetLastRate's "Tns" source: the Rate of the latest line among the
    // types; for a product without one, the Rate ("Pur") or SalRate ("Sal")
    // of its first opening-stock row.
    bool lastDocumentRate(const char* docIds, bool saleRate, PerProduct* rates) {
        if (!readOpeningRows()) return false;
        *rates = saleRate ? opening_->firstSalRate : opening_->firstRate;
        return latestLines(docIds, QStringLiteral("d.Rate"), [&](qint32 prdId, QSqlQuery& line) {
            (*rates)[prdId] = NumVal(line.value(1));
        });
    }

    // The landed rate of the latest purchase line; no line, no rate.
    bool landedRate(PerProduct* rates) {
        rates->clear();
        return latestLines(
            kStkValPurchaseDocIds,
            QStringLiteral("d.Qty, d.Rate, d.MRPRate, d.Disc1Val, d.Disc2Val, d.Disc1Rate, "
                           "d.Disc2Rate, d.ExRate, s.DiscRate, s.STaxRate, s.AddOthRate, "
                           "s.LessOthRate, s.TOTRate"),
            [&](qint32 prdId, QSqlQuery& line) {
                auto v = [&line](int i) { return NumVal(line.value(i + 1)); };
                const DocLine columns{v(0), v(1), v(2), v(3),  v(4),  v(5), v(6),
                                      v(7), v(8), v(9), v(10), v(11), v(12)};
                (*rates)[prdId] = LandRateOf(columns);
            });
    }

    // GetLastRate's "Mst" source: PurRate or SalRate of the general
    // rate-master row in force; no row, no rate.
    bool masterRate(bool saleRate, PerProduct* rates) {
        rates->clear();
        QSqlQuery query;
        if (!select(
                cnMst_,
                QStringLiteral("Select * from (Select PrdId, %1, row_number() over (partition by "
                               "PrdId order by RateDate desc, PrtyWRateId desc) as k from "
                               "PrtyWRate where RateType = '1' and NewId = ? and RateDate < ?%2) "
                               "where k = 1")
                    .arg(saleRate ? QLatin1String("SalRate") : QLatin1String("PurRate"),
                         scope_.condition("PrdId")),
                {ctx().intNewId, dayAfter_}, &query))
            return false;
        while (query.next()) (*rates)[query.value(0).toInt()] = NumVal(query.value(1));
        return true;
    }

    // The Rate of the product's first row entered as opening stock (types
    // 84, 85, 98, 99).
    bool enteredOpeningRate(PerProduct* rates) {
        if (!readOpeningRows()) return false;
        *rates = opening_->enteredRate;
        return true;
    }

    // The failed read that ended a source, for the caller.
    const db::Result& error() const { return error_; }

  private:
    struct OpeningRows {
        PerProduct firstRate, firstSalRate, enteredRate;
    };

    bool readOpeningRows() {
        if (opening_) return true;
        QSqlQuery query;
        if (!select(cnYear_,
                    QStringLiteral("Select PrdId, Rate, SalRate, DocId in (84, 85, 98, 99) "
                                   "from OpStk where NewId = ? and OldId = ?%1 order by "
                                   "OpStkId")
                        .arg(scope_.condition("PrdId")),
                    {ctx().intNewId, ctx().intOldId}, &query))
            return false;
        OpeningRows rows;
        while (query.next()) {
            const qint32 prdId = query.value(0).toInt();
            if (!rows.firstRate.contains(prdId)) {
                rows.firstRate.insert(prdId, NumVal(query.value(1)));
                rows.firstSalRate.insert(prdId, NumVal(query.value(2)));
            }
            if (query.value(3).toInt() != 0 && !rows.enteredRate.contains(prdId))
                rows.enteredRate.insert(prdId, NumVal(query.value(1)));
        }
        opening_ = std::move(rows);
        return true;
    }

    // Calls take(prdId, row) with the latest line of every product among the
    // types up to the date: the latest document date, on one date the higher
    // SPId, within a document the later line. The row holds the product
    // and then the columns asked for.
    template <typename Take>
    bool latestLines(const char* docIds, const QString& columns, Take take) {
        // All products: from the documents of the types (by their DocId
        // index). A sub group: from its products' lines.
        const QString tables = scope_.all() ? QStringLiteral("SP s, SPDet d")
                                            : QStringLiteral("SPDet d cross join SP s");
        QSqlQuery query;
        if (!select(
                cnYear_,
                QStringLiteral("Select * from (Select d.PrdId, %1, row_number() over (partition "
                               "by d.PrdId order by s.DocDate desc, s.SPId desc, d.SPDetId desc) "
                               "as k from %2 where s.SPId = d.SPId and s.NewId = ? and s.OldId = "
                               "? and s.DocDate < ? and s.DocId in (%3)%4) where k = 1")
                    .arg(columns, tables, DocIdSql(docIds), scope_.condition("d.PrdId")),
                {ctx().intNewId, ctx().intOldId, dayAfter_}, &query))
            return false;
        while (query.next()) take(query.value(0).toInt(), query);
        return true;
    }

    bool select(const QString& cn, const QString& sql, const QVariantList& values,
                QSqlQuery* query) {
        error_ = db::select(cn, sql, values, query);
        return error_.ok();
    }

    QString cnMst_, cnYear_;
    QString dayAfter_;
    const ProductScope& scope_;
    std::optional<OpeningRows> opening_;
    db::Result error_;
};

// The rate sources of a method, in the order they are tried; false on a
// failed read. An unknown method has none.
bool SourcesOfMethod(int method, RateReader& reader, std::vector<PerProduct>* sources) {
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
            return add([&](PerProduct* r) { return reader.landedRate(r); }) && add(entered) &&
                   add(carriedForward);
        default:
            return true;
    }
}

double OpeningStockAsEntered(const QString& cnYear) {
    return NumVal(GetScalar(cnYear,
                            QStringLiteral("Select Sum(Qty * Rate) from OpStk where NewId = ? "
                                           "and OldId = ?"),
                            {ctx().intNewId, ctx().intOldId}));
}

}  // namespace

double GetStkValue(const QString& cnMst, const QString& cnYear, const QDate& date, int method,
                   qint32 subGroupId, const QString& mode, const StkValueProgress& progress,
                   db::Result* ok) {
    db::passOn(ok, {});
    const QString stockMode = mode.trimmed().toUpper();
    if (stockMode == QLatin1String("OP") && date == ctx().dtYrStart && subGroupId == 0)
        return OpeningStockAsEntered(cnYear);

    std::vector<qint32> prdIds;
    if (const db::Result listed = ProductsToValue(cnMst, subGroupId, &prdIds); !listed) {
        db::passOn(ok, listed);
        return 0;
    }
    if (prdIds.empty()) return 0;
    const int count = static_cast<int>(prdIds.size());
    auto report = [&progress, count](int done) {
        if (progress) progress(done, count);
    };
    report(0);

    const ProductScope scope(subGroupId, prdIds);
    QHash<qint32, StockParts> stock;
    RateReader rates(cnMst, cnYear, date, scope);
    std::vector<PerProduct> sources;
    db::Result read = ReadQuantities(cnYear, date, stockMode, scope, &stock);
    if (read && !SourcesOfMethod(method, rates, &sources)) read = rates.error();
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
            for (std::size_t s = 0; s < sources.size() && rate == 0; ++s)
                rate = sources[s].value(prdId, 0.0);
            total += rate * qty;
        }
        report(i + 1);
    }
    return total;
}

}  // namespace core
