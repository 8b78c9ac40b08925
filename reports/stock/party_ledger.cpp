/*
 * Builds the party-wise ledger in memory, stores it as a run and describes the report that prints
 * it. RunPartyLdg gives WriteRun one callback to compute the rows and one to insert them.
 * ComputePartyLdg reads everything first, counts the lines for the progress and then lets
 * AddProductRows build one product after another. The opening takes documents dated before the
 * start date and the lines begin on that date, so no document counts in both.
 */
#include "reports/stock/party_ledger.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "core/context.h"
#include "core/report_runs.h"
#include "platform/vb_format.h"
#include "reports/stock/ledger_sources.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/run_writer.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// The kinds of one direction as SQL text ("NULL" for none); the numbers come
// from the program's definitions, never from outside.
QString KindsOf(const QHash<qint32, QString>& directions, const QString& direction) {
    QStringList ids;
    for (auto it = directions.begin(); it != directions.end(); ++it)
        if (it.value() == direction) ids << QString::number(it.key());
    // "DocId in (NULL)" is met by no row, so the sum for that direction comes out as 0 and the SQL
    // stays valid.
    return ids.isEmpty() ? QStringLiteral("NULL") : ids.join(QStringLiteral(", "));
}

// The products of the party's documents of the year, in key order.
db::Result ReadPartyProducts(qint32 partyId, std::vector<qint32>* prdIds) {
    // There is no date condition, because a product the party dealt in only before the period
    // still needs its opening row. One dealt in only after it is read too, but yields no rows.
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select distinct SF2.PrdId from SF1 join SF2 on SF2.SF1Id = SF1.SF1Id "
                           "where SF1.NewId = ? and SF1.OldId = ? and SF1.PartyId = ? and "
                           "SF2.PrdId is not null order by SF2.PrdId"),
            {ctx().intNewId, ctx().intOldId, partyId}, &query);
        !read)
        return read;
    while (query.next()) prdIds->push_back(query.value(0).toInt());
    return {};
}

// Everything the rows are made of, each read once for all products.
struct PartySources {
    std::vector<RunProduct> products;
    // By product, the party's own quantity before the start date; an absent product counts as 0.
    QHash<qint32, double> opening;
    QHash<qint32, OpeningRow> openingRows;
    // By product, in the order the balance has to follow.
    QHash<qint32, std::vector<StockLine>> lines;
    QHash<qint32, QString> directions;
};

db::Result ReadSources(const PartyLdgOptions& o, PartySources* s) {
    std::vector<qint32> ids;
    // With one product chosen no query is needed: the result starts as a success and the id is
    // added below.
    db::Result r = o.prdId > 0 ? db::Result{} : ReadPartyProducts(o.partyId, &ids);
    if (o.prdId > 0) ids.push_back(o.prdId);
    if (r) r = ReadProductsByIds(ids, &s->products);
    // Finding no products is a success with empty sources, which gives a ledger without rows; the
    // remaining reads are spared.
    if (!r || s->products.empty()) return r;
    // The rows are written in this order, so the ledger goes by product key whatever order the
    // products were read in.
    std::sort(s->products.begin(), s->products.end(),
              [](const RunProduct& a, const RunProduct& b) { return a.prdId < b.prdId; });
    const core::ProductSet set = ProductSetOf(ids);
    // ReadStockLines needs a place for the party ids, but they are dropped here: the one party's
    // name comes with the options.
    QHash<qint32, QString> partyIds;
    r = ReadPartyOpenings(o.partyId, o.startDate, set, &s->opening);
    if (r) r = ReadOpeningRows(set, &s->openingRows);
    if (r) r = ReadStockLines({o.startDate, o.endDate, o.partyId}, set, &s->lines, &partyIds);
    if (r) r = ReadDirections(&s->directions);
    return r;
}

StkLdgRow ProductRow(const PartyLdgOptions& o, const RunProduct& p, double opQty) {
    StkLdgRow row = LedgerProductRow(p, opQty);
    // The party's ledger lists its products without their groups.
    row.prdSubGrp.clear();
    row.prdMnGrp.clear();
    row.partyName = o.partyName;
    return row;
}

void AddProductRows(const PartyLdgOptions& o, const RunProduct& p, const PartySources& s,
                    std::vector<StkLdgRow>* rows, core::ProgressSteps& steps) {
    // An absent product gives 0 and gets no opening row, its balance then starting from 0. A
    // negative opening does get a row.
    const double opQty = s.opening.value(p.prdId);
    if (opQty != 0) {
        StkLdgRow row = ProductRow(o, p, opQty);
        MakeOpeningRow(o.startDate, opQty, s.openingRows.value(p.prdId), &row);
        rows->push_back(std::move(row));
    }
    // One balance runs through all lines of the product, while opQty stays the same on each row.
    double balance = opQty;
    for (const StockLine& line : s.lines.value(p.prdId)) {
        steps.Step();
        StkLdgRow row = ProductRow(o, p, opQty);
        // A kind missing from the directions gives an empty text, so its line is listed without
        // quantities and the balance stands still.
        MakeLineRow(line, s.directions.value(line.docId), &balance, &row);
        rows->push_back(std::move(row));
    }
}

// The party's lines of the period over the run's products.
int LineCount(const PartySources& s) {
    // The total has to match the calls of Step in AddProductRows: one for each line of a listed
    // product, none for opening rows.
    int lines = 0;
    for (const RunProduct& p : s.products) lines += int(s.lines.value(p.prdId).size());
    return lines;
}

}  // namespace

db::Result ReadPartyOpenings(qint32 partyId, const QDate& before, const core::ProductSet& set,
                             QHash<qint32, double>* stocks) {
    // The directions are read here as well, so that this function can be called on its own,
    // without a ledger's sources.
    QHash<qint32, QString> directions;
    if (db::Result read = ReadDirections(&directions); !read) return read;
    QSqlQuery query;
    // One pass sums both directions by product: receipts of 12 and issues of 5 give 7. Kinds of
    // neither direction add to neither sum. The date itself is excluded, as the period's lines
    // begin there.
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select SF2.PrdId, total(case when SF1.DocId in (%1) then SF2.Qty "
                           "end) - total(case when SF1.DocId in (%2) then SF2.Qty end) from SF1 "
                           "join SF2 on SF2.SF1Id = SF1.SF1Id where SF1.NewId = ? and SF1.OldId = "
                           "? and SF1.PartyId = ? and SF1.DocDate < ?%3 group by SF2.PrdId")
                .arg(KindsOf(directions, QStringLiteral("IN")),
                     KindsOf(directions, QStringLiteral("OUT")), set.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, partyId, platform::vb::StoredDate(before)}, &query);
        !read)
        return read;
    while (query.next()) stocks->insert(query.value(0).toInt(), query.value(1).toDouble());
    return {};
}

db::Result ComputePartyLdg(const PartyLdgOptions& o, std::vector<StkLdgRow>* rows) {
    // Cleared before the reads, so a failure leaves no rows of an earlier call behind.
    rows->clear();
    PartySources s;
    if (db::Result read = ReadSources(o, &s); !read) return read;
    core::ProgressSteps steps(o.progress, LineCount(s));
    for (const RunProduct& p : s.products) AddProductRows(o, p, s, rows, steps);
    return {};
}

qint32 RunPartyLdg(const PartyLdgOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteRun<StkLdgRow>(
        core::kStkLdgrTable, oldRunId,
        [&](std::vector<StkLdgRow>* rows) { return ComputePartyLdg(options, rows); },
        [](qint32 runId, const std::vector<StkLdgRow>& rows) {
            return InsertStkLdgRows(runId, rows);
        },
        result);
}

platform::reports::ReportRun PartyLdgReportRun(qint32 runId, const QDate& startDate,
                                               const QDate& endDate, bool toFile) {
    platform::reports::ReportRun run = LedgerReportRun(
        QStringLiteral("RptStkLdgrPrty.rpt"), QStringLiteral("StkLdgr.doc"), startDate, endDate,
        toFile ? platform::reports::Destination::File : platform::reports::Destination::Window);
    // Limits the report to the rows of this run; run 12 gives "{StkLdgr.SLId} = 12".
    run.selectionFormula = QStringLiteral("{StkLdgr.SLId} = ") + QString::number(runId);
    // The work database goes ahead of the data files LedgerReportRun may have set.
    run.dataFiles.insert(0, ctx().strWorkDb);
    run.windowTitle = QStringLiteral("Party Wise Stock Ledger");
    return run;
}

}  // namespace reports::stock
