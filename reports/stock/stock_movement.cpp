#include "reports/stock/stock_movement.h"

#include <QHash>
#include <QSqlQuery>

#include "core/movement_quantities.h"
#include "core/report_runs.h"
#include "core/stock_figures.h"
#include "reports/stock/product_selection.h"

namespace reports::stock {

namespace db = platform::db;
using core::PerProduct;

namespace {

// Above this many products a pass reads the whole year rather than naming
// them.
constexpr std::size_t kNamedProductsLimit = 500;

core::ProductSet SetOf(const std::vector<RunProduct>& products) {
    if (products.size() > kNamedProductsLimit) return core::ProductSet();
    std::vector<qint32> ids;
    ids.reserve(products.size());
    for (const RunProduct& p : products) ids.push_back(p.prdId);
    return core::ProductSet(ids);
}

bool KeepsClosing(const StkMntOptions& o, double clStk) {
    switch (o.closing) {
        case ClosingFilter::Zero:
            return clStk <= 0;
        case ClosingFilter::NonZero:
            return clStk > 0;
        case ClosingFilter::Quantity:
            switch (o.comparison) {
                case QtyComparison::EqualTo:
                    return clStk == o.filterQty;
                case QtyComparison::LessThan:
                    return clStk < o.filterQty;
                case QtyComparison::GreaterThan:
                    return clStk > o.filterQty;
            }
            return true;
        case ClosingFilter::All:
            return true;
    }
    return true;
}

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

// The quantity moved in the period by the documents of the type codes; no
// codes, nothing.
db::Result TypeQuantities(const StkMntOptions& o, const QString& typeCodes,
                          const core::ProductSet& set, PerProduct* quantities) {
    quantities->clear();
    if (typeCodes.isEmpty()) return {};
    QString docIds;
    if (db::Result read = core::CatalogueDocIds(typeCodes, &docIds); !read) return read;
    return core::ReadTypeQuantities(db::cnYear, o.startDate, o.endDate, docIds, set, quantities);
}

// The rate sources of the basis, in the order they are tried.
bool RateSources(RateBasis basis, core::RateReader& reader, std::vector<PerProduct>* sources) {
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

double FirstRate(const std::vector<PerProduct>& sources, qint32 prdId) {
    double rate = 0;
    for (std::size_t s = 0; s < sources.size() && rate == 0; ++s)
        rate = sources[s].value(prdId, 0.0);
    return rate;
}

// Every figure of the run's products, each read in one pass.
struct Figures {
    QHash<qint32, core::StockParts> opening, closing;
    PerProduct receipts, issues, sales, salesRates;
    std::vector<PerProduct> rates;
};

db::Result ReadFigures(const StkMntOptions& o, const core::ProductSet& set, Figures* f) {
    if (db::Result r =
            core::ReadQuantities(db::cnYear, o.endDate, QStringLiteral("CL"), set, &f->closing);
        !r)
        return r;
    if (db::Result r =
            core::ReadQuantities(db::cnYear, o.startDate, QStringLiteral("OP"), set, &f->opening);
        !r)
        return r;
    if (db::Result r = TypeQuantities(o, o.recTypes, set, &f->receipts); !r) return r;
    if (db::Result r = TypeQuantities(o, o.issTypes, set, &f->issues); !r) return r;
    core::RateReader reader(db::cnMst, db::cnYear, o.endDate, set);
    if (o.withRate && !RateSources(o.basis, reader, &f->rates)) return reader.error();
    if (o.salesQuantity) {
        if (db::Result r = TypeQuantities(o, QStringLiteral("'SALE'"), set, &f->sales); !r)
            return r;
        if (!reader.lastDocumentRate(kSalesKinds, true, &f->salesRates)) return reader.error();
    }
    return {};
}

db::Result InsertRows(qint32 runId, const std::vector<StkMntRow>& rows) {
    if (rows.empty()) return {};
    QSqlQuery insert = db::prepare(
        db::cnWork,
        QStringLiteral("Insert into StkMnt (StkId, PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, "
                       "Location, OpQty, ClStk, RctQty, IsuQty, Rate, DocId, MdlId, Unit, SalQty, "
                       "SalRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?)"));
    if (db::Result ready = db::preparedResult(db::cnWork, insert); !ready) return ready;
    for (const StkMntRow& r : rows) {
        if (db::Result added = db::exec(insert, {runId, r.prdId, r.prdName, r.prdCode, r.prdSubGrp,
                                                 r.prdMnGrp, r.location, r.opQty, r.clStk, r.rctQty,
                                                 r.isuQty, r.rate, r.unit, r.salQty, r.salRate});
            !added)
            return added;
    }
    return {};
}

}  // namespace

db::Result ComputeStkMnt(const StkMntOptions& o, std::vector<StkMntRow>* rows) {
    rows->clear();
    std::vector<RunProduct> products;
    const qint32 fieldId = o.simple ? FirstProductFieldId() : 0;
    if (db::Result r = ReadRunProducts(o.subGroupIds, o.sourceActId, fieldId, &products); !r)
        return r;
    if (products.empty()) return {};
    const core::ProductSet set = SetOf(products);
    Figures f;
    if (db::Result r = ReadFigures(o, set, &f); !r) return r;
    for (const RunProduct& p : products) {
        const double clStk = f.closing.value(p.prdId).quantity();
        if (!KeepsClosing(o, clStk)) continue;
        const double rct = f.receipts.value(p.prdId), isu = f.issues.value(p.prdId);
        if (!KeepsMovement(o.movement, rct + isu)) continue;
        StkMntRow row;
        row.prdId = p.prdId;
        row.prdName = p.name;
        row.prdCode = p.code;
        row.prdSubGrp = p.subGroup;
        row.prdMnGrp = p.mainGroup;
        row.location = p.location;
        row.unit = p.unit;
        row.opQty = f.opening.value(p.prdId).quantity();
        row.clStk = clStk;
        row.rctQty = rct;
        row.isuQty = isu;
        row.rate = o.withRate ? FirstRate(f.rates, p.prdId) : 0;
        row.salQty = f.sales.value(p.prdId);
        row.salRate = f.salesRates.value(p.prdId);
        rows->push_back(std::move(row));
    }
    return {};
}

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
