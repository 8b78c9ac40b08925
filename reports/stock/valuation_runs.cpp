/*
 * Computes stock valuation and moving-item rows in memory, stores them as a run in TempTbl1, and
 * reads, deletes or prints such a run by its id. Both computations read the products by name
 * first, then their quantities and rate sources for the whole set, and build the rows in product
 * order. RunStkVal and RunMovItems hand WriteRun the computation and the shared insert. That
 * insertion order matters later, because ReadTempTbl1Run returns the rows by rowid.
 */
#include "reports/stock/valuation_runs.h"

#include <QHash>
#include <QSqlQuery>

#include "core/context.h"
#include "core/movement_quantities.h"
#include "core/stock_engine.h"
#include "core/stock_valuation.h"
#include "platform/files.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/run_writer.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;
using core::PerProduct;

namespace {

struct ValuedProduct {
    qint32 prdId = 0, prdGrpId = 0;
};

// The company's products (of one group when prdGrpId is above 0) by name.
db::Result ReadValuedProducts(qint32 prdGrpId, std::vector<ValuedProduct>* products) {
    QString sql = QStringLiteral("Select PrdId, PrdGrpId from PrdMst where NewId = ?");
    QVariantList values{ctx().intNewId};
    // The condition and its value are added together, so the placeholders and the bound values
    // stay in step; 0 or below leaves the group out.
    if (prdGrpId > 0) {
        sql += QStringLiteral(" and PrdGrpId = ?");
        values << prdGrpId;
    }
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst, sql + QStringLiteral(" order by PrdName"), values, &query);
        !read)
        return read;
    while (query.next()) products->push_back({query.value(0).toInt(), query.value(1).toInt()});
    return {};
}

// Without a group the set stays default-constructed, which stands for no restriction, and the
// product ids need not be listed. With a group it holds exactly the products read, and the callers
// have already returned if there were none.
core::ProductSet SetOf(qint32 prdGrpId, const std::vector<ValuedProduct>& products) {
    if (prdGrpId <= 0) return core::ProductSet();
    std::vector<qint32> ids;
    for (const ValuedProduct& p : products) ids.push_back(p.prdId);
    return ProductSetOf(ids);
}

std::vector<qint32> KeysOf(const std::vector<ValuedProduct>& products) {
    std::vector<qint32> keys;
    keys.reserve(products.size());
    for (const ValuedProduct& p : products) keys.push_back(p.prdId);
    return keys;
}

QString SqlOf(std::span<const int> ids) {
    return core::SqlIdList(ids);
}

// One prepared statement serves all rows, and the first failing row ends the insert with its
// error. The rows must go in as they come, since their rowid order is the order they are read back
// in.
db::Result InsertTempTbl1Rows(qint32 runId, const std::vector<TempTbl1Row>& rows) {
    db::RowStatement insert(db::cnWork,
                            QStringLiteral("Insert into TempTbl1 (TempTbl1Id, PrdGrpId, PrdId, "
                                           "BalQty, Rate, totQty) values (?, ?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const TempTbl1Row& r : rows)
        if (db::Result added = insert.run({runId, r.prdGrpId, r.prdId, r.balQty, r.rate, r.totQty});
            !added)
            return added;
    return {};
}

}  // namespace

// The enum counts from 0 and the methods from 1, so the basis with value 0 asks for method 1. This
// differs from ComputeMovItems, which goes through RateSources.
bool ValuationRateSources(RateBasis basis, core::RateReader& reader,
                          std::vector<PerProduct>* sources) {
    // The first five bases are the valuation methods, in their order.
    return core::StkValueRateSources(static_cast<int>(basis) + 1, reader, sources);
}

// Gives one row for each product, with or without stock. The product set limits both the quantity
// read and the rate reader to the chosen group.
db::Result ComputeStkVal(const StkValOptions& o, std::vector<TempTbl1Row>* rows) {
    rows->clear();
    std::vector<ValuedProduct> products;
    if (db::Result read = ReadValuedProducts(o.prdGrpId, &products); !read) return read;
    // No products is a success with no rows, not an error.
    if (products.empty()) return {};
    const core::ProductSet set = SetOf(o.prdGrpId, products);
    QHash<qint32, core::StockParts> stocks;
    if (db::Result read =
            core::ReadQuantities(db::cnYear, o.date, QStringLiteral("CL"), set, &stocks);
        !read)
        return read;
    core::RateReader reader(db::cnMst, db::cnYear, o.date, set);
    std::vector<PerProduct> sources;
    // The call returns only true or false; the reason for a failure is kept in the reader.
    if (!ValuationRateSources(o.basis, reader, &sources)) return reader.error();
    core::ProgressSteps steps(o.progress, int(products.size()));
    for (const ValuedProduct& p : products) {
        steps.Step();
        // A product missing from stocks gets a default StockParts, so it still has a row. totQty
        // is 0 because a valuation has no movement.
        rows->push_back({p.prdGrpId, p.prdId, stocks.value(p.prdId).quantity(),
                         FirstRate(sources, p.prdId), 0});
    }
    return {};
}

// Fast and slow items get the same rows here; what sets them apart is the sort order given to
// StkValReportRun. Only the non-moving kind drops products and takes another stock figure.
db::Result ComputeMovItems(const MovItemsOptions& o, std::vector<TempTbl1Row>* rows) {
    rows->clear();
    std::vector<ValuedProduct> products;
    if (db::Result read = ReadValuedProducts(o.prdGrpId, &products); !read) return read;
    if (products.empty()) return {};
    const core::ProductSet set = SetOf(o.prdGrpId, products);
    QHash<qint32, core::PeriodMovement> movement;
    // The order counts: receipts come back as typed[0] and issues as typed[1], which the row loop
    // below relies on.
    const QStringList typed{SqlOf(core::TrnQtyDocIds(QStringLiteral("REC"), false)),
                            SqlOf(core::TrnQtyDocIds(QStringLiteral("ISS"), false))};
    // The products step while their movements are read, the longest part.
    core::ProgressSteps steps(o.progress, int(products.size()));
    // Turns the product ids reported during the read into progress steps, so the bar moves while
    // the query runs rather than in the quick loop afterwards.
    core::KeyPassSteps passing(steps, KeysOf(products));
    if (db::Result read =
            core::ReadPeriodMovement(db::cnYear, o.fromDate, o.toDate, typed, set, &movement,
                                     [&](qint32 prdId) { passing.PassUpTo(prdId); });
        !read)
        return read;
    // Counts the products the read did not pass, such as those after the last one reported, so the
    // bar still gets its full number of steps.
    passing.PassAll();
    core::RateReader reader(db::cnMst, db::cnYear, o.toDate, set);
    std::vector<PerProduct> sources;
    if (!RateSources(o.basis, reader, &sources)) return reader.error();
    const bool nonMoving = o.kind == MovingKind::NonMoving;
    for (const ValuedProduct& p : products) {
        // A product without an entry gets a default PeriodMovement whose typed list may be empty,
        // hence the size checks before the two reads.
        const core::PeriodMovement m = movement.value(p.prdId);
        const double receipts = m.typed.size() > 0 ? m.typed[0] : 0;
        const double issues = m.typed.size() > 1 ? m.typed[1] : 0;
        // Receipts and issues are tested apart, so 5 and -5 do not cancel out and pass for a
        // product that stood still.
        if (nonMoving && (receipts != 0 || issues != 0)) continue;
        // With receipts 30 and issues 20, a fast or slow row has totQty 50 beside the closing
        // stock; a non-moving row has 0 beside the opening stock.
        rows->push_back({p.prdGrpId, p.prdId, nonMoving ? m.opening : m.closing,
                         FirstRate(sources, p.prdId), nonMoving ? 0 : receipts + issues});
    }
    return {};
}

// Returns the id from WriteRun, which replaces oldRunId; callers must keep the returned id for
// later reads, prints and the next run.
qint32 RunStkVal(const StkValOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteRun<TempTbl1Row>(
        kTempTbl1Table, oldRunId,
        [&](std::vector<TempTbl1Row>* rows) { return ComputeStkVal(options, rows); },
        InsertTempTbl1Rows, result);
}

qint32 RunMovItems(const MovItemsOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteRun<TempTbl1Row>(
        kTempTbl1Table, oldRunId,
        [&](std::vector<TempTbl1Row>* rows) { return ComputeMovItems(options, rows); },
        InsertTempTbl1Rows, result);
}

db::Result DeleteTempTbl1Run(qint32 runId) {
    return core::DeleteRun(db::cnWork, kTempTbl1Table, runId);
}

// Clears rows before the query, so after a failed read the caller holds an empty list and not an
// earlier run.
db::Result ReadTempTbl1Run(qint32 runId, std::vector<TempTbl1Row>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnWork,
                                     QStringLiteral("Select PrdGrpId, PrdId, BalQty, Rate, totQty "
                                                    "from TempTbl1 where TempTbl1Id = ? order by "
                                                    "rowid"),
                                     {runId}, &query);
        !read)
        return read;
    while (query.next())
        rows->push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toDouble(),
                         query.value(3).toDouble(), query.value(4).toDouble()});
    return {};
}

platform::reports::ReportRun StkValReportRun(qint32 runId, const QString& heading,
                                             platform::reports::Destination destination,
                                             const QString& fileName,
                                             const QStringList& sortFields) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptStkVal.rpt"));
    run.selectionFormula = QStringLiteral("{tempTbl1.TempTbl1Id} = ") + QString::number(runId);
    // The positions matter: 0 and 1 are both the master database and 2 is the work database that
    // holds TempTbl1.
    run.dataFiles.insert(0, ctx().strMstDb);
    run.dataFiles.insert(1, ctx().strMstDb);
    run.dataFiles.insert(2, ctx().strWorkDb);
    const core::WorkingContext& c = ctx();
    // The empty first entry fills index 0, which puts CompName at 1 and the heading at 6.
    run.formulas = QStringList{QString(),
                               QStringLiteral("CompName= '%1'").arg(c.strCompName),
                               QStringLiteral("CompAdd1= '%1'").arg(c.strCompAdd1),
                               QStringLiteral("CompAdd2= '%1'").arg(c.strCompAdd2),
                               QStringLiteral("CompCity= '%1'").arg(c.strCompCity),
                               QStringLiteral("CompPin= '%1'").arg(c.strCompZip),
                               QStringLiteral("RptHdng= '%1'").arg(heading)};
    run.sortFields = sortFields;
    run.destination = destination;
    // The name is passed on for the file destination alone; the others ignore fileName.
    if (destination == platform::reports::Destination::File) run.printFileName = fileName;
    return run;
}

}  // namespace reports::stock
