/*
 * Computes the stock position run, writes it to StkPos and describes its printed report.
 * ComputeStkPos reads the product keys, their stocks, their names and groups and their levels in
 * turn, joins them by product key in memory, and keeps the products that Passes lets through.
 * RunStkPos hands that computation and InsertStkPosRows to WriteRun, which puts the new run in
 * place of the old one. StkPosReportRun then needs only the id of the finished run.
 */
#include "reports/stock/stock_position.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>

#include "core/context.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "reports/stock/movement_pass.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/run_writer.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Kept as QVariant so that a level left Null stays distinct from a level of 0, both in RowOf and
// in the stored row.
struct Levels {
    QVariant min, max;
};

// Reads the levels of all products under the current NewId, not just those of the run;
// ComputeStkPos looks up the ones it needs.
db::Result ReadLevels(QHash<qint32, Levels>* levels) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdId, PrdMinLevel, PrdMaxLevel from PrdMst where NewId = ?"),
            {ctx().intNewId}, &query);
        !read)
        return read;
    while (query.next()) levels->insert(query.value(0).toInt(), {query.value(1), query.value(2)});
    return {};
}

bool Passes(const StkPosOptions& o, double stock, double min, double max) {
    // Tested before the filter, so the automatic mode overrides it. With a minimum of 5, a stock
    // of 5 passes and a stock of 6 does not.
    if (o.automatic) return stock <= min;
    switch (o.filter) {
        case StkPosFilter::ZeroStock:
            return stock <= 0;
        case StkPosFilter::NonZeroStock:
            return stock > 0;
        case StkPosFilter::All:
            return true;
        case StkPosFilter::Quantity:
            return ComparesWith(o.comparison, stock, o.quantity);
        case StkPosFilter::MinimumStock:
            // A Null minimum arrives here as 0, so the first test keeps products without a minimum
            // out.
            return min > 0 && stock <= min;
        case StkPosFilter::ExcessStock:
            return stock >= max;
    }
    // Reached only by a value outside the enumerators; the product is then kept.
    return true;
}

// Measures the stock against its levels; at most one of dificit and overStk is set. With levels 10
// and 20, a stock of 3 gives a dificit of 7, a stock of 25 an overStk of 5, and a stock of 10 to
// 20 leaves both at 0.
StkPosRow RowOf(const RunProduct& p, double stock, const Levels& levels) {
    StkPosRow row{p.prdId,    p.code,     p.name, p.subGroup, p.mainGroup, p.unit, stock,
                  levels.min, levels.max, 0,      0};
    // An empty level sets no bound.
    if (!levels.min.isNull() && stock < levels.min.toDouble())
        row.dificit = levels.min.toDouble() - stock;
    else if (!levels.max.isNull() && stock > levels.max.toDouble())
        row.overStk = stock - levels.max.toDouble();
    return row;
}

// Binds by position: the unit comes last, after DocId and MdlId, which are fixed at 0 in the
// statement. The first row that fails ends the insert, and its error goes back to WriteRun.
db::Result InsertStkPosRows(qint32 runId, const std::vector<StkPosRow>& rows) {
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into StkPos (StkPosId, PrdId, PrdCode, PrdName, PrdSubGrp, "
                       "PrdMnGrp, BalStk, MinLevel, MaxLevel, Dificit, OverStk, DocId, MdlId, "
                       "Unit) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const StkPosRow& r : rows)
        if (db::Result added =
                insert.run({runId, r.prdId, r.prdCode, r.prdName, r.prdSubGrp, r.prdMnGrp, r.balStk,
                            r.minLevel, r.maxLevel, r.dificit, r.overStk, r.unit});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ComputeStkPos(const StkPosOptions& o, std::vector<StkPosRow>* rows) {
    rows->clear();
    // The keys first, so that the products step while their stock is read,
    // the longest part; their names and groups after.
    std::vector<qint32> ids;
    if (db::Result read = ReadRunProductIds(o.subGroupIds, o.sourceActId, &ids); !read) return read;
    // A selection without products is a success with no rows, and the remaining reads are skipped.
    if (ids.empty()) return {};
    core::ProgressSteps steps(o.progress, int(ids.size()));
    QHash<qint32, core::StockParts> stocks;
    if (db::Result read = ReadSteppedQuantities(o.date, QStringLiteral("CL"), ProductSetOf(ids),
                                                ids, steps, &stocks);
        !read)
        return read;
    std::vector<RunProduct> products;
    // Must use the same sub groups and source as the key read above, since the stocks were read
    // for those keys only.
    if (db::Result read = ReadRunProducts(o.subGroupIds, o.sourceActId, 0, &products); !read)
        return read;
    QHash<qint32, Levels> levels;
    if (db::Result read = ReadLevels(&levels); !read) return read;
    for (const RunProduct& p : products) {
        const double stock = stocks.value(p.prdId).quantity();
        // A product missing from the hash gets two Null levels, which RowOf treats as no bounds.
        const Levels l = levels.value(p.prdId);
        // The filter sees Null levels as 0, while RowOf gets the variants themselves and can still
        // tell them apart.
        if (Passes(o, stock, l.min.toDouble(), l.max.toDouble()))
            rows->push_back(RowOf(p, stock, l));
    }
    return {};
}

qint32 RunStkPos(const StkPosOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteRun<StkPosRow>(
        kStkPosTable, oldRunId,
        [&](std::vector<StkPosRow>* rows) { return ComputeStkPos(options, rows); },
        InsertStkPosRows, result);
}

db::Result DeleteStkPosRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, kStkPosTable, runId);
}

platform::reports::ReportRun StkPosReportRun(const StkPosReport& r) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptStkPos.rpt"));
    run.selectionFormula = QStringLiteral("{StkPos.StkPosId} = ") + QString::number(r.runId);
    if (r.sourceActId > 0)
        run.selectionFormula +=
            QStringLiteral(" And {PrdSource.ActId} = ") + QString::number(r.sourceActId);
    // Index 2 is the work database, which holds StkPos; the other four are the master database.
    for (int i : {0, 1, 3, 4}) run.dataFiles.insert(i, ctx().strMstDb);
    run.dataFiles.insert(2, ctx().strWorkDb);
    const core::WorkingContext& c = ctx();
    // The empty first entry shifts the rest by one, so that CompName is formula 1 and Note is
    // formula 8.
    run.formulas = QStringList{QString(),
                               QStringLiteral("CompName= '%1'").arg(c.strCompName),
                               QStringLiteral("CompAdd1= '%1'").arg(c.strCompAdd1),
                               QStringLiteral("CompAdd2= '%1'").arg(c.strCompAdd2),
                               QStringLiteral("CompCity= '%1'").arg(c.strCompCity),
                               QStringLiteral("CompPin= '%1'").arg(c.strCompZip),
                               QStringLiteral("RptHdng= 'As On Date %1'")
                                   .arg(r.date.toString(QStringLiteral("dd/MM/yyyy"))),
                               QStringLiteral("PrdSource= 'Source of the Product/Supplier : %1'")
                                   .arg(r.sourceActId > 0 ? r.sourceName : QStringLiteral("All")),
                               QStringLiteral("Note = '%1'").arg(r.note)};
    run.windowTitle = QStringLiteral("Stock Position Report");
    if (!r.fileName.isEmpty()) {
        run.destination = platform::reports::Destination::File;
        run.printFileName = r.fileName;
    }
    return run;
}

// The date has a fixed pattern, but the time follows the short format of the system locale, so its
// look differs between machines.
QString AutomaticNote(const QDateTime& now) {
    return QStringLiteral("Note : This report is generated automatically on %1 Time : %2")
        .arg(now.date().toString(QStringLiteral("dd-MM-yyyy")),
             QLocale::system().toString(now.time(), QLocale::ShortFormat));
}

}  // namespace reports::stock
