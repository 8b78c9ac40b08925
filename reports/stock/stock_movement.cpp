/*
 * Computes one row per product with its opening, receipts, issues, closing and optional rates, and
 * stores the rows as a run of StkMnt. ComputeStkMnt reads the product ids, then the movements, the
 * product details and the rates, each for the whole set, and joins them by product id in memory
 * while the filters drop rows. RunStkMnt replaces the old run only after that has succeeded. The
 * filter and rate functions outside the unnamed namespace hold no state and can be used on their
 * own.
 */
#include "reports/stock/stock_movement.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include "core/movement_quantities.h"
#include "core/report_runs.h"
#include "core/stock_figures.h"
#include "reports/stock/movement_pass.h"
#include "reports/stock/product_selection.h"

namespace reports::stock {

namespace db = platform::db;
using core::PerProduct;

namespace {

bool KeepsClosing(const StkMntOptions& o, double clStk) {
    return KeepsClosingStock(o.closing, o.comparison, o.filterQty, clStk);
}

// The DocIds of the type codes as SQL text; no codes, none.
db::Result DocIdsOfTypes(const QString& typeCodes, QString* docIds) {
    // Cleared first, so that no type codes give an empty text, which still takes its place in the
    // list ReadMovements builds.
    docIds->clear();
    if (typeCodes.isEmpty()) return {};
    return core::CatalogueDocIds(typeCodes, docIds);
}

// Every figure of the run's products, each read in one pass.
struct Figures {
    // The index into typed follows the order of the code lists in ReadMovements: 0 receipts, 1
    // issues, 2 sales.
    QHash<qint32, core::PeriodMovement> movement;  // typed: receipts, issues, sales
    PerProduct salesRates;
    // In order of preference, as RateSources adds them; FirstRate takes the first that is not 0.
    std::vector<PerProduct> rates;
};

// The grouped reads of rates the run makes, each one step of its progress.
int RateReads(const StkMntOptions& o) {
    // Must count exactly the steps ReadRates takes, since ComputeStkMnt adds it to the number of
    // products for the length of the progress. With both options on, 200 products make 202 steps.
    return (o.withRate ? 1 : 0) + (o.salesQuantity ? 1 : 0);
}

db::Result ReadRates(const StkMntOptions& o, const core::ProductSet& set,
                     core::ProgressSteps& steps, Figures* f) {
    core::RateReader reader(db::cnMst, db::cnYear, o.endDate, set);
    if (o.withRate) {
        // RateSources reports only true or false; the reason of a failed read is held by the
        // reader and has to be fetched from it before it goes out of scope.
        if (!RateSources(o.basis, reader, &f->rates)) return reader.error();
        steps.Step();
    }
    if (o.salesQuantity) {
        if (!reader.lastDocumentRate(kSalesKinds, true, &f->salesRates)) return reader.error();
        steps.Step();
    }
    return {};
}

db::Result ReadMovements(const StkMntOptions& o, const std::vector<qint32>& prdIds,
                         const core::ProductSet& set, core::ProgressSteps& steps, Figures* f) {
    QStringList typed;
    // The list has three entries even when sales are not wanted; the empty third one keeps the
    // positions that ComputeStkMnt reads by index.
    for (const QString& codes :
         {o.recTypes, o.issTypes, o.salesQuantity ? QStringLiteral("'SALE'") : QString()}) {
        QString docIds;
        if (db::Result r = DocIdsOfTypes(codes, &docIds); !r) return r;
        typed << docIds;
    }
    return ReadSteppedMovement(o.startDate, o.endDate, typed, set, prdIds, steps, &f->movement);
}

// Through the database's own statement: binding through the driver costs
// the build more than the writes themselves.
db::Result InsertRows(qint32 runId, const std::vector<StkMntRow>& rows) {
    if (rows.empty()) return {};
    // The order of the values in run below must match this column list. DocId and MdlId are
    // constants in the statement and take no value.
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into StkMnt (StkId, PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, "
                       "Location, OpQty, ClStk, RctQty, IsuQty, Rate, DocId, MdlId, Unit, SalQty, "
                       "SalRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const StkMntRow& r : rows) {
        if (db::Result added = insert.run({runId, r.prdId, r.prdName, r.prdCode, r.prdSubGrp,
                                           r.prdMnGrp, r.location, r.opQty, r.clStk, r.rctQty,
                                           r.isuQty, r.rate, r.unit, r.salQty, r.salRate});
            !added)
            return added;
    }
    return {};
}

}  // namespace

// A negative closing falls under Zero, not NonZero: -2 is kept by Zero, 3 by NonZero. Only
// Quantity looks at comparison and filterQty. The return after the switch covers a value outside
// the enumeration and keeps the product.
bool KeepsClosingStock(ClosingFilter filter, QtyComparison comparison, double filterQty,
                       double closing) {
    switch (filter) {
        case ClosingFilter::Zero:
            return closing <= 0;
        case ClosingFilter::NonZero:
            return closing > 0;
        case ClosingFilter::Quantity:
            return ComparesWith(comparison, closing, filterQty);
        case ClosingFilter::All:
            return true;
    }
    return true;
}

// moved is the sum of receipts and issues of the selected types, so receipts of 5 with issues of
// -5 count as not moving.
bool KeepsMovement(MovementFilter filter, double moved) {
    switch (filter) {
        case MovementFilter::Moved:
            return moved > 0;
        case MovementFilter::NonMoving:
            return moved <= 0;
        case MovementFilter::All:
            return true;
    }
    return true;
}

// Appends to sources without clearing it, in the order FirstRate will try them. The bases that
// start from a purchase rate fall back on the entered opening rate; the two sales bases have no
// fallback.
bool RateSources(RateBasis basis, core::RateReader& reader, std::vector<PerProduct>* sources) {
    // Adds an empty source and lets the read fill it in place. The pointer holds only for that
    // read, since a later emplace_back may move the elements. After a failure the && skips the
    // fallback and the unfinished source stays in the vector, so the caller must not use it.
    auto add = [sources](auto read) {
        sources->emplace_back();
        return read(&sources->back());
    };
    auto entered = [&](PerProduct* r) { return reader.enteredOpeningRate(r); };
    switch (basis) {
        case RateBasis::LastPurchase:
            return add([&](PerProduct* r) {
                       return reader.lastDocumentRate(kPurchaseKinds, false, r);
                   }) &&
                   add(entered);
        case RateBasis::LastSales:
            return add(
                [&](PerProduct* r) { return reader.lastDocumentRate(kSalesKinds, true, r); });
        case RateBasis::MasterPurchase:
            return add([&](PerProduct* r) { return reader.masterRate(false, r); }) && add(entered);
        case RateBasis::MasterSales:
            return add([&](PerProduct* r) { return reader.masterRate(true, r); });
        case RateBasis::LastRevisedPurchase:
            return add([&](PerProduct* r) {
                       return reader.landedRate(kPurchaseKindsWithCarried, r);
                   }) &&
                   add(entered);
        case RateBasis::Mrp:
            return add([&](PerProduct* r) { return reader.mrpRate(kPurchaseKinds, r); }) &&
                   add(entered);
    }
    return true;
}

// A rate of 0 counts as no rate. With 0 in the first source and 45 in the second the result is 45;
// without a rate in any source it is 0.
double FirstRate(const std::vector<PerProduct>& sources, qint32 prdId) {
    double rate = 0;
    for (std::size_t s = 0; s < sources.size() && rate == 0; ++s)
        rate = sources[s].value(prdId, 0.0);
    return rate;
}

// EqualTo compares the doubles exactly, without a tolerance, so both sides need the same rounding
// to match.
bool ComparesWith(QtyComparison comparison, double value, double quantity) {
    switch (comparison) {
        case QtyComparison::EqualTo:
            return value == quantity;
        case QtyComparison::LessThan:
            return value < quantity;
        case QtyComparison::GreaterThan:
            return value > quantity;
    }
    return true;
}

db::Result ComputeStkMnt(const StkMntOptions& o, std::vector<StkMntRow>* rows) {
    rows->clear();
    // The keys first and then the movements, a step per product, so that the
    // bar moves from the start of the run; the products' names and groups,
    // and the rate reads, a step each, after them.
    std::vector<qint32> ids;
    if (db::Result r = ReadRunProductIds(o.subGroupIds, o.sourceActId, &ids); !r) return r;
    // Without products the run ends well with no rows, before any progress is set up or movement
    // read.
    if (ids.empty()) return {};
    const core::ProductSet set = ProductSetOf(ids);
    core::ProgressSteps steps(o.progress, RateReads(o) + int(ids.size()));
    Figures f;
    if (db::Result r = ReadMovements(o, ids, set, steps, &f); !r) return r;
    std::vector<RunProduct> products;
    // The field id is looked up only for the simple form; otherwise 0 is passed.
    const qint32 fieldId = o.simple ? FirstProductFieldId() : 0;
    if (db::Result r = ReadRunProducts(o.subGroupIds, o.sourceActId, fieldId, &products); !r)
        return r;
    if (db::Result r = ReadRates(o, set, steps, &f); !r) return r;
    for (const RunProduct& p : products) {
        // A product without movement gets zeros rather than being left out; whether it stays is
        // for the filters below to decide. The closing test comes first, so a row must pass both.
        const core::PeriodMovement m = f.movement.value(p.prdId, {0, 0, {0, 0, 0}});
        const double clStk = m.closing;
        if (!KeepsClosing(o, clStk)) continue;
        const double rct = m.typed[0], isu = m.typed[1];
        if (!KeepsMovement(o.movement, rct + isu)) continue;
        StkMntRow row;
        row.prdId = p.prdId;
        row.prdName = p.name;
        row.prdCode = p.code;
        row.prdSubGrp = p.subGroup;
        row.prdMnGrp = p.mainGroup;
        row.location = p.location;
        row.unit = p.unit;
        row.opQty = m.opening;
        row.clStk = clStk;
        row.rctQty = rct;
        row.isuQty = isu;
        // Without withRate no sources were read, so the rate is 0. The sales figures need no such
        // test: without salesQuantity the sales rates are empty and give 0.
        row.rate = o.withRate ? FirstRate(f.rates, p.prdId) : 0;
        row.salQty = m.typed[2];
        row.salRate = f.salesRates.value(p.prdId);
        rows->push_back(std::move(row));
    }
    return {};
}

// Computing happens before ReplaceRun, so a failed read returns 0 with the old run untouched.
qint32 RunStkMnt(const StkMntOptions& options, qint32 oldRunId, db::Result* result) {
    std::vector<StkMntRow> rows;
    if (db::Result computed = ComputeStkMnt(options, &rows); !computed) {
        db::passOn(result, computed);
        return 0;
    }
    return core::ReplaceRun(
        db::cnWork, core::kStkMntTable, oldRunId,
        [&rows](qint32 runId) { return InsertRows(runId, rows); }, result);
}

db::Result DeleteStkMntRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, core::kStkMntTable, runId);
}

}  // namespace reports::stock
