/*
 * Replays the purchase lines of a year, oldest first, into the party rates and product sources of
 * the masters database. UpdateRatesAndSources opens the transaction, loads the lines from the year
 * connection into memory, and lets one RateSourceWriter apply them in turn. A line sees the rows
 * that earlier lines moved or added, so the reading order decides which rate stands at the end.
 * Each step returns a db::Result, and the first failure leaves the function before the commit.
 */
#include "masters/products/stock_info/rate_source_update.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/document_rates.h"
#include "core/stock_engine.h"
#include "masters/products/stock_info/purchase_kinds.h"
#include "platform/vb_format.h"

namespace stock_info {

namespace db = platform::db;

namespace {

struct PurchaseLine {
    QVariant docDate;  // as stored, with its time of day when it has one
    qint32 supplier = 0;
    qint32 prdId = 0;
    double rate = 0;
};

// The order is part of the result: on equal dates the higher SpId, then the higher SPDetId, is
// applied later and its rate wins. Loading all lines first also gives the total that the progress
// needs.
db::Result readPurchaseLines(qint16 newId, qint16 oldId, QVector<PurchaseLine>* lines) {
    const QString sql =
        QStringLiteral(
            "Select Sp.DocDate, Sp.Act1Id, SpDet.PrdId, SpDet.Rate from Sp, SpDet "
            "where Sp.SpId = SpDet.SpId And Sp.NewId = ? And Sp.OldId = ? And Sp.DocId IN (%1) "
            "order by Sp.DocDate, Sp.SpId, SpDet.SPDetId")
            .arg(core::SqlIdList(kPurchaseDocIds));
    QSqlQuery query;
    if (const auto read = db::select(db::cnYear, sql, {newId, oldId}, &query); !read) return read;
    while (query.next())
        lines->append({query.value(0), query.value(1).toInt(), query.value(2).toInt(),
                       query.value(3).toDouble()});
    return {};
}

// The greatest key of a table; keys of new rows follow it inside the
// transaction, which no other counter can write in meanwhile.
db::Result maxKey(const QString& sql, qint64* key) {
    QSqlQuery query;
    // On an empty table max() still returns one row, holding Null, which reads as 0; the first key
    // given out is then 1.
    if (const auto read = db::select(db::cnMst, sql, {}, &query); !read) return read;
    *key = query.next() ? query.value(0).toLongLong() : 0;
    return {};
}

// The statements of the run, prepared once and reused for every line.
class RateSourceWriter {
  public:
    // A statement that fails to prepare is not reported here but kept in ready_, so start() has to
    // be called and checked before the first apply().
    explicit RateSourceWriter(qint16 newId) : newId_(newId) {
        // Among the rows dated on or before the purchase day the newest comes first, and the
        // higher key wins between equal dates.
        latestRow_ = prepare(QStringLiteral(
            "Select PrtyWRateId from PrtyWRate where RateType = '2' And PrdId = ? And NewId = ? "
            "And ActId = ? And RateDate < ? order by RateDate Desc, PrtyWRateId Desc limit 1"));
        addRow_ = prepare(QStringLiteral(
            "Insert into PrtyWRate (PrtyWRateId, PrdId, RateType, SalRate, NewId, PurRate, "
            "RateDate, ActId) values (?, ?, '2', 0, ?, ?, ?, ?)"));
        moveRow_ = prepare(
            QStringLiteral("Update PrtyWRate set NewId = ?, PurRate = ?, RateDate = ?, ActId = ? "
                           "where PrtyWRateId = ?"));
        hasSource_ = prepare(
            QStringLiteral("Select PrdSourceId from PrdSource where PrdId = ? And ActId = ?"));
        addSource_ = prepare(QStringLiteral(
            "Insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, ActId, SupplCode) "
            "values (?, ?, ?, ?, '')"));
    }

    // Loads the two key counters. It has to run inside the transaction, otherwise another writer
    // could take the same keys before the rows are added.
    db::Result start() {
        if (!ready_) return ready_;
        if (auto read = maxKey(QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"), &rateKey_);
            !read)
            return read;
        return maxKey(QStringLiteral("Select max(PrdSourceId) from PrdSource"), &sourceKey_);
    }

    db::Result apply(const PurchaseLine& line) {
        if (auto rate = applyRate(line); !rate) return rate;
        return applySource(line);
    }

  private:
    QSqlQuery prepare(const QString& sql) {
        QSqlQuery query = db::prepare(db::cnMst, sql);
        // Once a failure is kept, later statements do not overwrite it, so start() returns the
        // first one.
        if (ready_) ready_ = db::preparedResult(db::cnMst, query);
        query.setForwardOnly(true);
        return query;
    }

    // The supplier's latest row on or before the purchase takes the purchase's
    // rate and date and keeps its other columns; without one a row is added.
    db::Result applyRate(const PurchaseLine& line) {
        // The time of day is dropped before the limit is built, so a row dated later on the same
        // day as the purchase is still found.
        const QDate day = platform::vb::ParseStoredDate(line.docDate.toString()).date();
        if (auto run = db::exec(latestRow_,
                                {line.prdId, newId_, line.supplier, core::StoredDayAfter(day)});
            !run)
            return run;
        const bool found = latestRow_.next();
        // Read before finish(), which discards the row and frees the statement for the next line.
        const qint64 rowId = found ? latestRow_.value(0).toLongLong() : 0;
        latestRow_.finish();
        // With a row dated 10 April, purchases of 12 April at 52 and 20 April at 55 both move that
        // same row, which ends at 20 April with 55. A row dated 1 May is left alone by both.
        if (found)
            return db::exec(moveRow_, {newId_, line.rate, line.docDate, line.supplier, rowId});
        // The counter holds the last key used, so it is raised first: a greatest key of 41 makes
        // the new row 42.
        return db::exec(addRow_,
                        {++rateKey_, line.prdId, newId_, line.rate, line.docDate, line.supplier});
    }

    // An existing source keeps its date and the supplier's own code.
    db::Result applySource(const PurchaseLine& line) {
        if (auto run = db::exec(hasSource_, {line.prdId, line.supplier}); !run) return run;
        const bool found = hasSource_.next();
        hasSource_.finish();
        if (found) return {};
        // Lines come oldest first, so the date stored is that of the earliest purchase read for
        // this pair. Later lines of the pair find this row and add nothing.
        return db::exec(addSource_, {++sourceKey_, line.docDate, line.prdId, line.supplier});
    }

    qint16 newId_;
    // The first failure among the prepared statements, or success; initialised before the
    // constructor body runs, which prepare() relies on.
    db::Result ready_;
    QSqlQuery latestRow_, addRow_, moveRow_, hasSource_, addSource_;
    qint64 rateKey_ = 0, sourceKey_ = 0;
};

}  // namespace

db::Result UpdateRatesAndSources(qint16 newId, qint16 oldId, const LineProgress& progress) {
    // Begun before the keys are read and before anything is written, so that both fall inside it.
    db::Transaction transaction(db::cnMst);
    if (!transaction.begun()) return transaction.begun();
    QVector<PurchaseLine> lines;
    if (auto read = readPurchaseLines(newId, oldId, &lines); !read) return read;
    const int total = int(lines.size());
    // The callback may be an empty function, which must not be called, hence the test here and in
    // the loop.
    if (progress) progress(0, total);
    // Declared after the transaction, so on an early return its statements are destroyed before
    // the transaction object is.
    RateSourceWriter writer(newId);
    if (auto started = writer.start(); !started) return started;
    for (int i = 0; i < total; ++i) {
        if (auto applied = writer.apply(lines[i]); !applied) return applied;
        if (progress) progress(i + 1, total);
    }
    return transaction.commit();
}

}  // namespace stock_info
