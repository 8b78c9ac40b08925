/*
 * Computes movement rows for a chosen set of products and writes them to StkMnt, for both the
 * advanced selection and the bank statement. Each entry point wraps its product source in a
 * ChosenProducts and hands WriteRun two callbacks, one that computes the rows and one that inserts
 * them. ComputeChosenMovement reads the keys, then movements and rates for those keys, then the
 * full products, and joins them by product id. The entry points differ in where the products come
 * from and in how many columns InsertChosenRows fills.
 */
#include "reports/stock/chosen_movement.h"

#include <QHash>

#include "core/movement_quantities.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "reports/stock/movement_pass.h"
#include "reports/stock/run_writer.h"

namespace reports::stock {

namespace db = platform::db;
using core::PerProduct;

namespace {

// Zero also takes negative stock, so a closing stock of -3 is listed under Zero and not under
// NonZero. With All, the last line is true without comparing anything.
bool KeepsClosingStock(const ChosenMovementOptions& o, double clStk) {
    if (o.closing == ClosingFilter::Zero) return clStk <= 0;
    if (o.closing == ClosingFilter::NonZero) return clStk > 0;
    return o.closing != ClosingFilter::Quantity || ComparesWith(o.comparison, clStk, o.filterQty);
}

// The rate sources of the basis in the order they are tried: the purchase
// bases fall back to the rate of the opening stock entered.
bool ChosenRateSources(const ChosenMovementOptions& o, core::RateReader& reader,
                       std::vector<PerProduct>* sources) {
    // The other bases have their sources set up by RateSources; the two purchase bases are built
    // here because they depend on purchaseKinds.
    if (o.basis != RateBasis::LastPurchase && o.basis != RateBasis::LastRevisedPurchase)
        return RateSources(o.basis, reader, sources);
    // Sized before the reads, since the reader fills the elements through pointers. Element 0
    // holds the purchase rate and element 1 the entered opening rate; FirstRate gets them in this
    // order, so it sets which one wins.
    sources->resize(2);
    const bool found = o.basis == RateBasis::LastPurchase
                           ? reader.lastDocumentRate(o.purchaseKinds, false, &(*sources)[0])
                           : reader.lastNetPurRate(o.purchaseKinds, &(*sources)[0]);
    return found && reader.enteredOpeningRate(&(*sources)[1]);
}

struct ChosenFigures {
    QHash<qint32, core::PeriodMovement> movement;  // typed: receipts, issues
    std::vector<PerProduct> rates;
};

// The movements first, a step per product as the pass goes, so that the bar
// moves from the start of the run; then the rates, one step.
db::Result ReadChosenFigures(const ChosenMovementOptions& o, const std::vector<qint32>& ids,
                             core::ProgressSteps& steps, ChosenFigures* f) {
    const core::ProductSet set = ProductSetOf(ids);
    // The position in this list becomes the index in PeriodMovement::typed: receipts are typed[0]
    // and issues typed[1] when the rows are built.
    const QStringList every{core::SqlIdList(core::TrnQtyDocIds(QStringLiteral("REC"), false)),
                            core::SqlIdList(core::TrnQtyDocIds(QStringLiteral("ISS"), false))};
    if (db::Result r =
            ReadSteppedMovement(o.startDate, o.endDate, every, set, ids, steps, &f->movement);
        !r)
        return r;
    if (o.withRate) {
        core::RateReader reader(db::cnMst, db::cnYear, o.endDate, set);
        // A false result carries no reason of its own, so the error is fetched from the reader,
        // which must still be alive here.
        if (!ChosenRateSources(o, reader, &f->rates)) return reader.error();
        steps.Step();
    }
    return {};
}

double RaisedRate(const ChosenMovementOptions& o, const ChosenFigures& f, qint32 prdId) {
    if (!o.withRate) return 0;
    const double rate = FirstRate(f.rates, prdId);
    // The percentage applies to whichever source gave the rate: 200 raised by 5 gives 210, and a
    // negative percentage lowers it. A rate of 0 stays 0.
    return rate + rate * o.ratePercent / 100;
}

// Every column of the rows but the sales ones, or (figuresOnly) the
// product's id and figures alone.
db::Result InsertChosenRows(qint32 runId, const std::vector<StkMntRow>& rows, bool figuresOnly) {
    if (rows.empty()) return {};
    db::RowStatement insert(
        db::cnWork,
        figuresOnly ? QStringLiteral("Insert into StkMnt (StkId, PrdId, OpQty, ClStk, RctQty, "
                                     "IsuQty, Rate) values (?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("Insert into StkMnt (StkId, PrdId, OpQty, ClStk, RctQty, "
                                     "IsuQty, Rate, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, "
                                     "Location, Unit, DocId, MdlId) values (?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?, ?, 0, 0)"));
    if (!insert.prepared()) return insert.prepared();
    for (const StkMntRow& r : rows) {
        // Both statements begin with these seven columns in the same order, so this part is
        // shared. The full form binds six more texts, thirteen values in all, and has its last two
        // columns fixed at 0 in the SQL.
        QVariantList values{runId, r.prdId, r.opQty, r.clStk, r.rctQty, r.isuQty, r.rate};
        if (!figuresOnly)
            values << r.prdName << r.prdCode << r.prdSubGrp << r.prdMnGrp << r.location << r.unit;
        if (db::Result added = insert.run(values); !added) return added;
    }
    return {};
}

using ChosenIdsReader = db::Result (*)(const std::vector<qint32>&, qint32, std::vector<qint32>*);
using ChosenProductsReader = db::Result (*)(const std::vector<qint32>&, qint32, qint32,
                                            std::vector<RunProduct>*);

// The products chosen (ticked sub groups or a picked list), read by their
// keys first and whole after.
ChosenProducts ProductsOf(const std::vector<qint32>& chosen, qint32 sourceActId, qint32 fieldId,
                          ChosenIdsReader readIds, ChosenProductsReader readProducts) {
    // The id list is captured by reference and not copied, so it must outlive the returned
    // readers. The callers pass vectors from their options, which last for the whole run.
    return {[&chosen, sourceActId, readIds](std::vector<qint32>* ids) {
                return readIds(chosen, sourceActId, ids);
            },
            [&chosen, sourceActId, fieldId, readProducts](std::vector<RunProduct>* products) {
                return readProducts(chosen, sourceActId, fieldId, products);
            }};
}

}  // namespace

db::Result ComputeChosenMovement(const ChosenMovementOptions& o, const ChosenProducts& source,
                                 std::vector<StkMntRow>* rows) {
    rows->clear();
    std::vector<qint32> ids;
    if (db::Result r = source.readKeys(&ids); !r) return r;
    if (ids.empty()) return {};
    // The total must match the steps ReadChosenFigures takes: 200 products with rates make 201
    // steps, without rates 200.
    core::ProgressSteps steps(o.progress, (o.withRate ? 1 : 0) + int(ids.size()));
    ChosenFigures f;
    if (db::Result r = ReadChosenFigures(o, ids, steps, &f); !r) return r;
    std::vector<RunProduct> products;
    if (db::Result r = source.readProducts(&products); !r) return r;
    for (const RunProduct& p : products) {
        // A product without movement in the period gets zeros here, so it still goes through the
        // closing-stock filter instead of vanishing.
        const core::PeriodMovement m = f.movement.value(p.prdId, {0, 0, {0, 0}});
        if (!KeepsClosingStock(o, m.closing)) continue;
        StkMntRow row{p.prdId, p.name, p.code, p.subGroup, p.mainGroup, p.location, p.unit};
        row.clStk = m.closing;
        row.rctQty = m.typed[0];
        row.isuQty = m.typed[1];
        // Worked back from the closing stock: closing 40 with 25 received and 10 issued gives an
        // opening of 25. The three fields on the right must be set first.
        row.opQty = row.clStk - row.rctQty + row.isuQty;
        row.rate = RaisedRate(o, f, p.prdId);
        rows->push_back(std::move(row));
    }
    return {};
}

qint32 RunAdvStkMnt(const AdvStkMntOptions& o, qint32 oldRunId, db::Result* result) {
    return WriteRun<StkMntRow>(
        core::kStkMntTable, oldRunId,
        [&o](std::vector<StkMntRow>* rows) {
            // Only the simple form looks up a product field; otherwise 0 is passed on to the
            // product reader.
            const qint32 fieldId = o.simple ? FirstProductFieldId() : 0;
            return ComputeChosenMovement(
                o.movement,
                o.listMode ? ProductsOf(o.listedIds, o.sourceActId, fieldId, &ReadListedProductIds,
                                        &ReadListedProducts)
                           : ProductsOf(o.subGroupIds, o.sourceActId, fieldId, &ReadRunProductIds,
                                        &ReadRunProducts),
                rows);
        },
        [](qint32 runId, const std::vector<StkMntRow>& rows) {
            return InsertChosenRows(runId, rows, false);
        },
        result);
}

qint32 RunBankStkSt(const BankStkStOptions& o, db::Result* result) {
    // Passes 0 as the old run id, so no earlier run is named for replacement. The source and field
    // ids are 0 as well, and only the figures are inserted.
    return WriteRun<StkMntRow>(
        core::kStkMntTable, 0,
        [&o](std::vector<StkMntRow>* rows) {
            return ComputeChosenMovement(
                o.movement, ProductsOf(o.subGroupIds, 0, 0, &ReadRunProductIds, &ReadRunProducts),
                rows);
        },
        [](qint32 runId, const std::vector<StkMntRow>& rows) {
            return InsertChosenRows(runId, rows, true);
        },
        result);
}

}  // namespace reports::stock
