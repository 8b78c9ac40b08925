#pragma once
// Stock figures of many products at once: quantities as the stock engine
// counts them and the rates of the rate look-ups, each read for all products
// of a scope in one grouped pass, with the same answers as the engines give
// product by product. The stock valuation and the stock reports build on it.

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db.h"

namespace core {

// A figure per product; a product that is absent has none, which counts 0.
using PerProduct = QHash<qint32, double>;

// Which products a pass reads. For all the company's products every row of
// the year is read and the join leaves out what it does not need; for a
// smaller set the pass names its products, so that it follows their index
// instead of reading the whole year for a handful of them. The ids are the
// masters' own keys, never outside input.
class ProductSet {
  public:
    // All products of the company.
    ProductSet() = default;
    // The given products.
    explicit ProductSet(const std::vector<qint32>& prdIds);

    bool all() const { return ids_.isEmpty(); }

    // " and <column> in (...)", or nothing for all products.
    QString condition(const char* column) const;

  private:
    QString ids_;
};

// A product's opening stock, receipts and issues, a Null sum counting 0.
struct StockParts {
    double opening = 0, receipts = 0, issues = 0;
    double quantity() const { return opening + receipts - issues; }
};

// The quantity of every product at the date, as GetPrdStk gives it product
// by product: opening stock plus receipts less issues from the year's first
// day to the end of the day before the date ("OP") or of the date ("CL").
// Any other mode counts nothing. The year's lines are read in product key
// order, before the opening stock; passed, when given, is told each product
// as its lines are read, so that a caller can show how far the read is.
platform::db::Result ReadQuantities(const QString& cnYear, const QDate& date, const QString& mode,
                                    const ProductSet& scope, QHash<qint32, StockParts>* parts,
                                    const std::function<void(qint32 prdId)>& passed = {});

// The quantity of every product moved from the from-date to the to-date,
// both included, by documents of the DocIds (SQL text "8, 134", from
// CatalogueDocIds); an empty list moves nothing. As GetPrdTypeQty.
platform::db::Result ReadTypeQuantities(const QString& cnYear, const QDate& fromDate,
                                        const QDate& toDate, const QString& docIdsSql,
                                        const ProductSet& scope, PerProduct* quantities);

// What a product did in a period: its stock before the from-date and at the
// end of the to-date (GetPrdStk "OP" and "CL"), and the quantity each of a
// caller's DocId lists moved from the from-date to the to-date, both
// included (GetPrdTypeQty).
struct PeriodMovement {
    double opening = 0, closing = 0;
    std::vector<double> typed;
};

// PeriodMovement of every product in one pass over the year's movements.
// typedDocIds: SQL lists of DocIds ("8, 134", from CatalogueDocIds); an
// empty list moves nothing. A product without stock rows is absent. The pass
// reads the products in key order and, when passed is given, tells it each
// product whose movements it has read as it goes, so that a caller can show
// how far a long pass is.
platform::db::Result ReadPeriodMovement(const QString& cnYear, const QDate& fromDate,
                                        const QDate& toDate, const QStringList& typedDocIds,
                                        const ProductSet& scope,
                                        QHash<qint32, PeriodMovement>* movements,
                                        const std::function<void(qint32 prdId)>& passed = {});

// The document types of a list ("1,6,8") as SQL text. The lists are the
// program's own constants.
QString DocIdSql(const char* list);

// Reads the rate sources, each for all products at once, with the same
// answers as the product-by-product lookups: the latest document line as
// LatestDocLineFinder picks it, the rate-master row in force as
// RateMasterFinder finds it, the opening-stock row first in key order.
class RateReader {
  public:
    RateReader(const QString& cnMst, const QString& cnYear, const QDate& date,
               const ProductSet& scope);

    // GetLastRate's "Tns" source: the Rate of the latest line among the
    // types; for a product without one, the Rate ("Pur") or SalRate ("Sal")
    // of its first opening-stock row.
    bool lastDocumentRate(const char* docIds, bool saleRate, PerProduct* rates);

    // GetLastRate's "Tns" source with "MRP": the MRPRate of the latest line
    // among the types when above 0, else that of the first opening-stock row.
    bool mrpRate(const char* docIds, PerProduct* rates);

    // The landed rate (GetLandRate) of the latest line among the types; no
    // line, no rate.
    bool landedRate(const char* docIds, PerProduct* rates);

    // GetLastNetPurRate of the latest line among the types; no line, no rate.
    bool lastNetPurRate(const char* docIds, PerProduct* rates);

    // GetLastRate's "Mst" source: PurRate or SalRate of the general
    // rate-master row in force; no row, no rate.
    bool masterRate(bool saleRate, PerProduct* rates);

    // The Rate of the product's first row entered as opening stock (types
    // 84, 85, 98, 99).
    bool enteredOpeningRate(PerProduct* rates);

    // The failed read that ended a source, for the caller.
    const platform::db::Result& error() const { return error_; }

  private:
    struct OpeningRows {
        PerProduct firstRate, firstSalRate, firstMrpRate, enteredRate;
    };

    bool readOpeningRows();
    template <typename Take>
    bool latestLines(const char* docIds, const QString& columns, Take take);
    bool select(const QString& cn, const QString& sql, const QVariantList& values,
                QSqlQuery* query);

    QString cnMst_, cnYear_;
    QString dayAfter_;
    const ProductSet& scope_;
    std::optional<OpeningRows> opening_;
    platform::db::Result error_;
};

}  // namespace core
