#include "core/stock_figures.h"

#include <QSet>
#include <QStringList>
#include <QVector>
#include <span>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

ProductSet::ProductSet(const std::vector<qint32>& prdIds) {
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(prdIds.size()));
    for (qint32 id : prdIds) ids << QString::number(id);
    ids_ = ids.join(QStringLiteral(", "));
}

QString ProductSet::condition(const char* column) const {
    if (all()) return QString();
    return QStringLiteral(" and %1 in (%2)").arg(QLatin1String(column), ids_);
}

namespace {

// Calls take(prdId, quantity) with each product's opening stock of the year.
template <typename Take>
db::Result ReadOpeningStock(const QString& cnYear, const ProductSet& scope, Take take) {
    QSqlQuery query;
    if (const db::Result failed = db::select(
            cnYear,
            QStringLiteral("Select PrdId, Sum(Qty) from OpStk where NewId = ? and OldId = ?%1 "
                           "group by PrdId")
                .arg(scope.condition("PrdId")),
            {ctx().intNewId, ctx().intOldId}, &query);
        !failed)
        return failed;
    while (query.next()) take(query.value(0).toInt(), NumVal(query.value(1)));
    return {};
}

}  // namespace

QString DocIdSql(const char* list) {
    QVector<int> docIds;
    ParseDocIdList(QLatin1String(list), &docIds);
    return SqlIdList(std::span<const int>(docIds.constData(), docIds.size()));
}

namespace {

// The receipts and issues of ReadQuantities.
db::Result ReadLineQuantities(const QString& cnYear, const QDate& date, bool opening,
                              const ProductSet& scope, QHash<qint32, StockParts>* parts,
                              const std::function<void(qint32 prdId)>& passed) {
    QSqlQuery query;
    // SF2 first, through its (PrdId, SF1Id, Qty) index: the lines come grouped
    // by product with no sort, each header found by its key.
    const QDate endDay = opening ? date : date.addDays(1);
    if (const db::Result failed = db::select(
            cnYear,
            QStringLiteral("Select SF2.PrdId, Sum(Case when SF1.DocId in (%1) then SF2.Qty "
                           "end), Sum(Case when SF1.DocId in (%2) then SF2.Qty end) from "
                           "SF2 cross join SF1 where SF1.SF1Id = SF2.SF1Id and SF1.NewId = "
                           "? and SF1.OldId = ? and SF1.DocDate >= ? and SF1.DocDate < "
                           "?%3 group by SF2.PrdId order by SF2.PrdId")
                .arg(SqlIdList(kStkRecDocIds), SqlIdList(kStkIssDocIds),
                     scope.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(ctx().dtYrStart),
             platform::vb::StoredDate(endDay)},
            &query);
        !failed)
        return failed;
    while (query.next()) {
        const qint32 prdId = query.value(0).toInt();
        StockParts& product = (*parts)[prdId];
        product.receipts = NumVal(query.value(1));
        product.issues = NumVal(query.value(2));
        if (passed) passed(prdId);
    }
    return {};
}

}  // namespace

db::Result ReadQuantities(const QString& cnYear, const QDate& date, const QString& mode,
                          const ProductSet& scope, QHash<qint32, StockParts>* parts,
                          const std::function<void(qint32 prdId)>& passed) {
    const bool opening = mode == QLatin1String("OP");
    if (!opening && mode != QLatin1String("CL")) return {};

    // Before the year's first day there is the opening stock alone. The
    // lines come first, so that passed is told from the start of the read.
    if (!opening || date != ctx().dtYrStart)
        if (const db::Result failed =
                ReadLineQuantities(cnYear, date, opening, scope, parts, passed);
            !failed)
            return failed;
    return ReadOpeningStock(cnYear, scope,
                            [parts](qint32 prdId, double qty) { (*parts)[prdId].opening = qty; });
}

db::Result ReadTypeQuantities(const QString& cnYear, const QDate& fromDate, const QDate& toDate,
                              const QString& docIdsSql, const ProductSet& scope,
                              PerProduct* quantities) {
    quantities->clear();
    if (docIdsSql.isEmpty()) return {};
    QSqlQuery query;
    if (const db::Result failed = db::select(
            cnYear,
            QStringLiteral("Select SF2.PrdId, Sum(SF2.Qty) from SF2 cross join SF1 where "
                           "SF1.SF1Id = SF2.SF1Id and SF1.NewId = ? and SF1.OldId = ? and "
                           "SF1.DocDate >= ? and SF1.DocDate < ? and SF1.DocId in (%1)%2 group "
                           "by SF2.PrdId")
                .arg(docIdsSql, scope.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(fromDate),
             platform::vb::StoredDate(toDate.addDays(1))},
            &query);
        !failed)
        return failed;
    while (query.next()) quantities->insert(query.value(0).toInt(), NumVal(query.value(1)));
    return {};
}

db::Result ReadPeriodMovement(const QString& cnYear, const QDate& fromDate, const QDate& toDate,
                              const QStringList& typedDocIds, const ProductSet& scope,
                              QHash<qint32, PeriodMovement>* movements,
                              const std::function<void(qint32 prdId)>& passed) {
    movements->clear();
    const std::size_t lists = static_cast<std::size_t>(typedDocIds.size());
    auto movement = [&](qint32 prdId) -> PeriodMovement& {
        PeriodMovement& m = (*movements)[prdId];
        m.typed.resize(lists, 0.0);
        return m;
    };
    if (const db::Result failed = ReadOpeningStock(cnYear, scope,
                                                   [&movement](qint32 prdId, double qty) {
                                                       PeriodMovement& m = movement(prdId);
                                                       m.opening = m.closing = qty;
                                                   });
        !failed)
        return failed;

    // One pass from the year's first day to the end of the period: the days
    // before the period make the opening stock, all of them the closing
    // stock, the period's own the typed quantities. The product index gives
    // the order, so each product's sums come as soon as its lines are read.
    const QString rec = SqlIdList(kStkRecDocIds), iss = SqlIdList(kStkIssDocIds);
    QString typedSums;
    for (const QString& docIds : typedDocIds)
        typedSums += docIds.isEmpty() ? QStringLiteral(", 0")
                                      : QStringLiteral(
                                            ", Sum(Case when SF1.DocDate >= :from and "
                                            "SF1.DocId in (%1) then SF2.Qty end)")
                                            .arg(docIds);
    QSqlQuery pass = db::prepare(
        cnYear,
        QStringLiteral("Select SF2.PrdId, Sum(Case when SF1.DocDate < :from then Case when "
                       "SF1.DocId in (%1) then SF2.Qty when SF1.DocId in (%2) then -SF2.Qty end "
                       "end), Sum(Case when SF1.DocId in (%1) then SF2.Qty when SF1.DocId in (%2) "
                       "then -SF2.Qty end)%3 from SF2 cross join SF1 where SF1.SF1Id = SF2.SF1Id "
                       "and SF1.NewId = :new and SF1.OldId = :old and SF1.DocDate >= :start and "
                       "SF1.DocDate < :end%4 group by SF2.PrdId order by SF2.PrdId")
            .arg(rec, iss, typedSums, scope.condition("SF2.PrdId")));
    if (const db::Result ready = db::preparedResult(cnYear, pass); !ready) return ready;
    pass.bindValue(QStringLiteral(":from"), platform::vb::StoredDate(fromDate));
    pass.bindValue(QStringLiteral(":new"), ctx().intNewId);
    pass.bindValue(QStringLiteral(":old"), ctx().intOldId);
    pass.bindValue(QStringLiteral(":start"), platform::vb::StoredDate(ctx().dtYrStart));
    pass.bindValue(QStringLiteral(":end"), platform::vb::StoredDate(toDate.addDays(1)));
    if (const db::Result run = db::exec(pass); !run) return run;
    while (pass.next()) {
        const qint32 prdId = pass.value(0).toInt();
        PeriodMovement& m = movement(prdId);
        m.opening += NumVal(pass.value(1));
        m.closing += NumVal(pass.value(2));
        for (std::size_t i = 0; i < lists; ++i)
            m.typed[i] = NumVal(pass.value(static_cast<int>(i) + 3));
        if (passed) passed(prdId);
    }
    return {};
}

RateReader::RateReader(const QString& cnMst, const QString& cnYear, const QDate& date,
                       const ProductSet& scope)
    : cnMst_(cnMst), cnYear_(cnYear), dayAfter_(StoredDayAfter(date)), scope_(scope) {}

bool RateReader::lastDocumentRate(const char* docIds, bool saleRate, PerProduct* rates) {
    if (!readOpeningRows()) return false;
    *rates = saleRate ? opening_->firstSalRate : opening_->firstRate;
    return latestLines(
        docIds, QStringLiteral("d.Rate"),
        [&](qint32 prdId, const db::RowStatement& line) { (*rates)[prdId] = line.number(1); });
}

bool RateReader::mrpRate(const char* docIds, PerProduct* rates) {
    if (!readOpeningRows()) return false;
    *rates = opening_->firstMrpRate;
    return latestLines(docIds, QStringLiteral("d.MRPRate"),
                       [&](qint32 prdId, const db::RowStatement& line) {
                           const double mrp = line.number(1);
                           if (mrp > 0) (*rates)[prdId] = mrp;
                       });
}

bool RateReader::landedRate(const char* docIds, PerProduct* rates) {
    rates->clear();
    return latestLines(
        docIds, QLatin1String(kLandLineColumns), [&](qint32 prdId, const db::RowStatement& line) {
            (*rates)[prdId] = LandRateOf(LandLineOf([&line](int i) { return line.number(i + 1); }));
        });
}

bool RateReader::lastNetPurRate(const char* docIds, PerProduct* rates) {
    rates->clear();
    return latestLines(
        docIds, QLatin1String(kNetLineColumns), [&](qint32 prdId, const db::RowStatement& line) {
            (*rates)[prdId] =
                DocNetRateOf(NetLineOf([&line](int i) { return line.number(i + 1); }));
        });
}

bool RateReader::masterRate(bool saleRate, PerProduct* rates) {
    rates->clear();
    QSqlQuery query;
    if (!select(cnMst_,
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

bool RateReader::enteredOpeningRate(PerProduct* rates) {
    if (!readOpeningRows()) return false;
    *rates = opening_->enteredRate;
    return true;
}

bool RateReader::readOpeningRows() {
    if (opening_) return true;
    QSqlQuery query;
    if (!select(cnYear_,
                QStringLiteral("Select PrdId, Rate, SalRate, MRPRate, DocId in (84, 85, 98, 99) "
                               "from OpStk where NewId = ? and OldId = ?%1 order by OpStkId")
                    .arg(scope_.condition("PrdId")),
                {ctx().intNewId, ctx().intOldId}, &query))
        return false;
    OpeningRows rows;
    while (query.next()) {
        const qint32 prdId = query.value(0).toInt();
        if (!rows.firstRate.contains(prdId)) {
            rows.firstRate.insert(prdId, NumVal(query.value(1)));
            rows.firstSalRate.insert(prdId, NumVal(query.value(2)));
            rows.firstMrpRate.insert(prdId, NumVal(query.value(3)));
        }
        if (query.value(4).toInt() != 0 && !rows.enteredRate.contains(prdId))
            rows.enteredRate.insert(prdId, NumVal(query.value(1)));
    }
    opening_ = std::move(rows);
    return true;
}

// Calls take(prdId, row) with the latest line of every product among the
// types up to the date: the latest document date, on one date the higher
// SPId, within a document the later line. The row holds the product and
// then the columns asked for.
template <typename Take>
bool RateReader::latestLines(const char* docIds, const QString& columns, Take take) {
    // The lines come newest first, so a product's first line is its latest.
    // For all products the order is that of the SP (NewId, OldId, DocDate)
    // index and of the (SPId, SPDetId, PrdId, Rate) index of SPDet: no sort,
    // and for the Rate no line row read. A set of products is read from
    // their lines and its few rows sorted. The DocId test is kept off the
    // indexes (+s.DocId), or the planner may seek the types through an
    // index of SP and sort every line. Read through the database's own
    // statement: the lines of a whole year pass by.
    const QString tables =
        scope_.all() ? QStringLiteral("SP s, SPDet d") : QStringLiteral("SPDet d cross join SP s");
    db::RowStatement lines(
        cnYear_,
        QStringLiteral("Select d.PrdId, %1 from %2 where s.SPId = d.SPId and s.NewId = ? and "
                       "s.OldId = ? and s.DocDate < ? and +s.DocId in (%3)%4 order by s.DocDate "
                       "desc, s.SPId desc, d.SPDetId desc")
            .arg(columns, tables, DocIdSql(docIds), scope_.condition("d.PrdId")));
    if (error_ = lines.run({ctx().intNewId, ctx().intOldId, dayAfter_}); !error_) return false;
    QSet<qint32> taken;
    for (bool more = lines.hasRow(); more; more = lines.next()) {
        const auto prdId = static_cast<qint32>(lines.number(0));
        if (taken.contains(prdId)) continue;
        taken.insert(prdId);
        take(prdId, lines);
    }
    error_ = lines.stepped();
    return error_.ok();
}

bool RateReader::select(const QString& cn, const QString& sql, const QVariantList& values,
                        QSqlQuery* query) {
    error_ = db::select(cn, sql, values, query);
    return error_.ok();
}

}  // namespace core
