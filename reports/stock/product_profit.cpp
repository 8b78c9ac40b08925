/*
 * Computes the profit rows of the products in the chosen groups, stores them as a run and reads a
 * run back. ComputePrdPrft first gathers products, stock lines and rates in a ProfitSources, then
 * builds the rows from memory with AddAllTransactions or AddSales. The two kinds put different
 * things in the profit field, a signed value or a unit cost, so a stored run must be listed and
 * printed with the kind it was computed with. RunPrdPrft passes the computation and the insert to
 * the shared WriteRun, and the id it returns is what reading, deleting and printing take.
 */
#include "reports/stock/product_profit.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <functional>

#include "core/context.h"
#include "core/doc_types.h"
#include "core/document_rates.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "reports/stock/ledger_sources.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/run_writer.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/stock_ledger_list.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;
using core::PerProduct;

namespace {

// The landed rate of each sale document's line of a product, by the stock
// document it moved (SF1Id) and the product.
using LineRates = QHash<QPair<qint32, qint32>, double>;

// The rate lists stand in order of preference, the opening-stock rates last, and FirstRate is
// given the whole vector for a product.
struct ProfitSources : MovementSources {
    std::vector<RunProduct> products;
    std::vector<PerProduct> rates;  // the opening rate, or the unit cost
    LineRates saleRates;
};

// The landed rate of the run's products' sale lines of the period, each
// found through the link from its document to the stock document it wrote;
// the products named a few hundred at a time, so that only their lines are
// read, through the product index and in key order, each product told to
// passed as its lines are read (prdIds in key order).
db::Result ReadSaleLineRates(const PrdPrftOptions& o, const std::vector<qint32>& prdIds,
                             LineRates* rates, const std::function<void(qint32)>& passed) {
    constexpr std::size_t kIdsAtOnce = 400;
    // With 900 ids the passes take 400, 400 and 100; the min() keeps the last one inside the
    // vector, and an empty list reads nothing.
    for (std::size_t from = 0; from < prdIds.size(); from += kIdsAtOnce) {
        const std::vector<qint32> chunk(
            prdIds.begin() + from, prdIds.begin() + std::min(prdIds.size(), from + kIdsAtOnce));
        QSqlQuery query;
        // In SQLite a cross join keeps the written table order, so the SPDet lines of the named
        // products drive the read and the other tables are looked up from them. The end date is
        // bounded by "before the next day", so that documents of the last day count whatever their
        // time.
        if (db::Result read = db::select(
                db::cnYear,
                QStringLiteral(
                    "Select f1.SF1Id, d.PrdId, d.Qty, d.Rate, d.MRPRate, d.Disc1Val, d.Disc2Val, "
                    "d.Disc1Rate, d.Disc2Rate, d.ExRate, s.DiscRate, s.STaxRate, s.AddOthRate, "
                    "s.LessOthRate, s.TOTRate from SPDet d cross join SP s cross join MdlsDefM m "
                    "cross join SF1 f1 where s.SPId = d.SPId and m.MdlFrTrnId = s.SPId and "
                    "m.EngnId = 2 and m.MdlId = 2 and f1.SF1Id = m.EngnFrTrnId and f1.NewId = ? "
                    "and f1.OldId = ? and f1.DocDate >= ? and f1.DocDate < ?%1 order by d.PrdId, "
                    "d.SPDetId")
                    .arg(core::ProductSet(chunk).condition("d.PrdId")),
                {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(o.startDate),
                 platform::vb::StoredDate(o.endDate.addDays(1))},
                &query);
            !read)
            return read;
        while (query.next()) {
            auto v = [&query](int i) { return query.value(i).toDouble(); };
            // Columns 2 to 14 are passed in the order of DocLine's members, so the select list and
            // this initializer have to change together.
            const core::DocLine line{v(2), v(3),  v(4),  v(5),  v(6),  v(7), v(8),
                                     v(9), v(10), v(11), v(12), v(13), v(14)};
            const qint32 prdId = query.value(1).toInt();
            // A later line replaces an earlier one under the same key: when a document has the
            // product on two lines, the one with the higher SPDetId gives the rate.
            rates->insert({query.value(0).toInt(), prdId}, core::LandRateOf(line));
            // Called for products that have sale lines only, so the receiver must work out
            // progress from the id and not from the number of calls.
            passed(prdId);
        }
    }
    return {};
}

// The opening row's rate: the opening-stock rate at the year's first day,
// else the last purchase rate up to the start date; the unit cost of a sale
// by the basis as at the end date. Each falls back on the rate of the
// product's first opening-stock row of the year.
db::Result ReadRates(const PrdPrftOptions& o, const core::ProductSet& set, ProfitSources* s) {
    const bool sales = o.kind == ProfitKind::AsPerSales;
    // For all transactions from the first day of the year no list is read here, which leaves the
    // opening-stock rates as the only ones. By sales a cost list is read for each start date.
    if (sales || o.startDate != ctx().dtYrStart) {
        core::RateReader reader(db::cnMst, db::cnYear, sales ? o.endDate : o.startDate, set);
        s->rates.emplace_back();
        // This pointer holds only until the next push to s->rates, which may move the elements;
        // the opening list is therefore added after its last use.
        PerProduct* rates = &s->rates.back();
        // The basis matters by sales only: all transactions take the last document rate whatever
        // basis is set. The remaining basis, RevisedPurchase, ends at the landed rate.
        const bool read = !sales || o.basis == CostBasis::LastPurchase
                              ? reader.lastDocumentRate(kPurchaseKinds, false, rates)
                          : o.basis == CostBasis::MasterPurchase
                              ? reader.masterRate(false, rates)
                              : reader.landedRate(kPurchaseKinds, rates);
        if (!read) return reader.error();
    }
    PerProduct opening;
    // Needs the opening rows in place, so ReadMovementSources has to run before this function.
    for (auto it = s->openingRows.begin(); it != s->openingRows.end(); ++it)
        opening.insert(it.key(), it->rate);
    s->rates.push_back(std::move(opening));
    return {};
}

// The sources after the run's products. By sales, the products step while
// the sale lines are read, half of them, in key order, and the rest as the
// stock lines and then the rates are read.
db::Result ReadSources(const PrdPrftOptions& o, const std::vector<qint32>& ids,
                       core::ProgressSteps& steps, ProfitSources* s) {
    const bool sales = o.kind == ProfitKind::AsPerSales;
    // By sales, 9 products split into 4 steps for the sale lines and 5 for the rest. For all
    // transactions both shares are 0, as ComputePrdPrft then steps once per product itself.
    const int lineShare = sales ? int(ids.size()) / 2 : 0;
    core::SpreadSteps lines(steps, lineShare);
    core::SpreadSteps rest(steps, sales ? int(ids.size()) - lineShare : 0);
    db::Result r;
    if (sales) {
        r = ReadSaleLineRates(o, ids, &s->saleRates, [&](qint32 prdId) {
            // Counts the products up to and including this one: with ids 3, 5, 8 a line of 5 gives
            // 2, even when 3 had no lines. The search relies on ids being in ascending order.
            const auto passed = std::upper_bound(ids.begin(), ids.end(), prdId) - ids.begin();
            lines.Reached(passed, qint64(ids.size()));
        });
        // Uses up the share even when the last products had no sale lines.
        lines.ReachedAll();
    }
    const core::ProductSet set = ProductSetOf(ids);
    // After a failure the later reads are skipped, while the progress still runs to its end and
    // the first error is the one returned.
    if (r) r = ReadMovementSources(o.startDate, o.endDate, set, s);
    rest.Reached(1, 2);
    if (r) r = ReadRates(o, set, s);
    rest.ReachedAll();
    return r;
}

PrdPrftRow ProductRow(const RunProduct& p, double opQty) {
    PrdPrftRow row;
    // Assigns the ledger part only, so profit keeps its initial 0.
    static_cast<StkLdgRow&>(row) = LedgerProductRow(p, opQty);
    return row;
}

// Gives the opening row, then the purchases and sales. Profit is issue less receipt quantity times
// the rate: a purchase of 10 at 5 gives -50, a sale of 4 at 8 gives 32. An opening quantity of 0
// gives no row, but a negative one does, and its profit turns positive: -5 at 10 gives 50.
void AddAllTransactions(const PrdPrftOptions& o, const RunProduct& p, const ProfitSources& s,
                        std::vector<PrdPrftRow>* rows) {
    const double opQty = s.opening.value(p.prdId).quantity();
    if (opQty != 0) {
        PrdPrftRow row = ProductRow(p, opQty);
        MakeOpeningRow(o.startDate, opQty, s.openingRows.value(p.prdId), &row);
        row.partyName = QStringLiteral("Opening Stock");
        row.rate = FirstRate(s.rates, p.prdId);
        row.profit = -(opQty * row.rate);
        rows->push_back(std::move(row));
    }
    double balance = opQty;
    for (const StockLine& line : s.lines.value(p.prdId)) {
        const QString type = core::GetDocType(line.docId);
        // Other document types are left out before MakeLineRow, so they neither give a row nor
        // touch the running balance.
        if (type != QLatin1String("PURC") && type != QLatin1String("SALE")) continue;
        PrdPrftRow row = ProductRow(p, opQty);
        MakeLineRow(line, s.directions.value(line.docId), &balance, &row);
        row.partyName = s.partyNames.value(line.partyId);
        // A purchase costs its value, a sale earns it.
        row.profit = (row.isuQty.toDouble() - row.rctQty.toDouble()) * row.rate;
        rows->push_back(std::move(row));
    }
}

// Writes no opening row, though the opening quantity still starts the balance. The cost is looked
// up once, so the sales of a product all carry the same one.
void AddSales(const RunProduct& p, const ProfitSources& s, std::vector<PrdPrftRow>* rows) {
    const double opQty = s.opening.value(p.prdId).quantity();
    const double cost = FirstRate(s.rates, p.prdId);
    double balance = opQty;
    for (const StockLine& line : s.lines.value(p.prdId)) {
        if (core::GetDocType(line.docId) != QLatin1String("SALE")) continue;
        PrdPrftRow row = ProductRow(p, opQty);
        MakeLineRow(line, QStringLiteral("OUT"), &balance, &row);
        row.partyName = s.partyNames.value(line.partyId);
        // The sold quantity stands on the receipt side too, so that a reader can take quantity
        // times cost from quantity times sale rate. It is set after MakeLineRow, which has by then
        // worked out the row as a plain issue.
        row.rctQty = line.qty;
        // The sale's own landed rate; a stock line without its document's
        // line has no discount or charge to apply.
        row.rate = s.saleRates.value({line.sf1Id, p.prdId}, line.rate);
        // This is the unit cost and not a profit; ProfitOf in the list code does the subtraction.
        row.profit = cost;
        rows->push_back(std::move(row));
    }
}

db::Result InsertPrdPrftRows(qint32 runId, const std::vector<PrdPrftRow>& rows) {
    // A run without rows succeeds without touching the table.
    if (rows.empty()) return {};
    qint32 tempId = 0;
    // Numbering goes on from the number read here: after 200 the first row gets 201. The numbers
    // rise in the order of rows, which ReadPrdPrftRun uses as its last sort key.
    if (db::Result read = LastTempId(QStringLiteral("PrdPrft"), &tempId); !read) return read;
    // MdlId is the literal 0 in the statement, so the values below pass from docId straight to
    // docUnitId.
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into PrdPrft (PrdPrftId, TempId, PrdId, PrdName, PrdSubGrp, "
                       "PrdMnGrp, DocDate, DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, "
                       "ClStk, Rate, Profit, TrnId, DocId, MdlId, DocUnitId, Unit) values (?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const PrdPrftRow& r : rows)
        if (db::Result added = insert.run({runId,
                                           ++tempId,
                                           r.prdId,
                                           r.prdName,
                                           r.prdSubGrp,
                                           r.prdMnGrp,
                                           platform::vb::StoredDate(r.docDate),
                                           r.docNo,
                                           r.docType,
                                           r.partyName,
                                           r.opQty,
                                           r.rctQty,
                                           r.isuQty,
                                           r.clStk,
                                           r.rate,
                                           r.profit,
                                           r.trnId,
                                           r.docId,
                                           r.docUnitId,
                                           r.unit});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ComputePrdPrft(const PrdPrftOptions& o, std::vector<PrdPrftRow>* rows) {
    rows->clear();
    if (o.subGroupIds.empty()) return {};
    ProfitSources s;
    // Returns the error of a failed read, or success with no rows when the groups hold no
    // products.
    if (db::Result read = ReadRunProducts(o.subGroupIds, 0, 0, &s.products);
        !read || s.products.empty())
        return read;
    std::vector<qint32> ids;
    for (const RunProduct& p : s.products) ids.push_back(p.prdId);
    core::ProgressSteps steps(o.progress, int(s.products.size()));
    if (db::Result read = ReadSources(o, ids, steps, &s); !read) return read;
    for (const RunProduct& p : s.products) {
        if (o.kind == ProfitKind::AsPerSales) {
            AddSales(p, s, rows);
        } else {
            // Stepped for all transactions only; by sales the same number of steps was spent in
            // ReadSources.
            steps.Step();
            AddAllTransactions(o, p, s, rows);
        }
    }
    return {};
}

qint32 RunPrdPrft(const PrdPrftOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteRun<PrdPrftRow>(
        kPrdPrftTable, oldRunId,
        [&](std::vector<PrdPrftRow>* rows) { return ComputePrdPrft(options, rows); },
        InsertPrdPrftRows, result);
}

db::Result DeletePrdPrftRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, kPrdPrftTable, runId);
}

db::Result ReadPrdPrftRun(qint32 runId, std::vector<PrdPrftRow>* rows) {
    rows->clear();
    QSqlQuery query;
    // The sort puts rows of one group and product next to each other, which the list code needs to
    // find where each ends. TempId comes last and keeps a product's rows as computed, with the
    // opening row first.
    if (db::Result read = db::select(db::cnWork,
                                     QStringLiteral("Select %1, Profit from PrdPrft where "
                                                    "PrdPrftId = ? order by PrdMnGrp, PrdSubGrp, "
                                                    "PrdName, TempId")
                                         .arg(kLedgerColumns),
                                     {runId}, &query);
        !read)
        return read;
    // Looked up by name, so that the position holds when the number of columns in kLedgerColumns
    // changes.
    const int profit = query.record().indexOf(QStringLiteral("Profit"));
    while (query.next()) {
        PrdPrftRow r;
        ReadLedgerRow(query, &r);
        r.profit = query.value(profit).toDouble();
        rows->push_back(std::move(r));
    }
    return {};
}

platform::reports::ReportRun PrdPrftReportRun(qint32 runId, ProfitKind kind, const QDate& startDate,
                                              const QDate& endDate, bool toFile) {
    // Each kind has its own template, because Profit holds a value in one and a unit cost in the
    // other.
    platform::reports::ReportRun run = LedgerReportRun(
        kind == ProfitKind::AsPerSales ? QStringLiteral("RptPrdPrftSale.rpt")
                                       : QStringLiteral("RptPrdPrftAll.rpt"),
        QStringLiteral("PrdWsePrft.doc"), startDate, endDate,
        toFile ? platform::reports::Destination::File : platform::reports::Destination::Window);
    run.selectionFormula = QStringLiteral("{PrdPrft.PrdPrftId} = ") + QString::number(runId);
    run.dataFiles.insert(0, ctx().strWorkDb);
    for (int i = 1; i <= 3; ++i) run.dataFiles.insert(i, ctx().strMstDb);
    run.windowTitle = QStringLiteral("Product Wise Profit");
    return run;
}

}  // namespace reports::stock
