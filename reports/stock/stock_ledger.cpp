/*
 * Builds the stock ledger of the chosen products and stores it as a run. ComputeStkLdg reads its
 * sources first, then walks the chosen products and lets AddProductRows append their opening and
 * line rows to one vector; with bareRows set, a last pass replaces the names and empties the group
 * columns. InsertStkLdgRows numbers and stores such a vector, and WriteStkLdgRun ties computing
 * and storing together, so that nothing is written before the rows are complete. The remaining
 * functions delete a run, parse a product list and describe the printed report of a run by its id.
 */
#include "reports/stock/stock_ledger.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <span>

#include "core/context.h"
#include "core/report_runs.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "reports/stock/ledger_sources.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/run_writer.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Everything the rows are made of, each read once for all products.
struct LedgerSources : MovementSources {
    // Keyed by product id. An id that the product read did not return has no entry here, and that
    // absence is what makes ComputeStkLdg and StepsOf pass over it.
    QHash<qint32, RunProduct> products;
};

db::Result ReadLedgerProducts(const std::vector<qint32>& ids, LedgerSources* s) {
    std::vector<RunProduct> products;
    if (db::Result read = ReadProductsByIds(ids, &products); !read) return read;
    for (RunProduct& p : products) s->products.insert(p.prdId, std::move(p));
    return {};
}

// The movements are read only when the products were read without error, so the result returned is
// that of the first read that failed.
db::Result ReadSources(const StkLdgOptions& o, const std::vector<qint32>& ids, LedgerSources* s) {
    const core::ProductSet set = ProductSetOf(ids);
    db::Result r = ReadLedgerProducts(ids, s);
    if (r) r = ReadMovementSources(o.startDate, o.endDate, set, s);
    return r;
}

// lineSteps, when given, steps once per line row.
void AddProductRows(const StkLdgOptions& o, const RunProduct& p, const LedgerSources& s,
                    std::vector<StkLdgRow>* rows, core::ProgressSteps* lineSteps) {
    // A product without an opening entry gets a default one here. At 0 the opening row is left
    // out, but opQty is still handed to the line rows below and starts the balance.
    const double opQty = s.opening.value(p.prdId).quantity();
    if (opQty != 0) {
        StkLdgRow row = LedgerProductRow(p, opQty);
        MakeOpeningRow(o.startDate, opQty, s.openingRows.value(p.prdId), &row);
        row.partyName = QStringLiteral("Opening Stock");
        rows->push_back(std::move(row));
    }
    // One balance runs through all lines of the product: MakeLineRow gets its address with each
    // line, so the rows must be made in the order of s.lines. Skipping or reordering a line here
    // would change the balances after it.
    double balance = opQty;
    const auto found = s.lines.constFind(p.prdId);
    if (found == s.lines.constEnd()) return;
    for (const StockLine& line : *found) {
        if (lineSteps) lineSteps->Step();
        StkLdgRow row = LedgerProductRow(p, opQty);
        MakeLineRow(line, s.directions.value(line.docId), &balance, &row);
        const QString party = s.partyNames.value(line.partyId);
        // The test ignores blanks around the type and its letter case. For any other type, or
        // without repackParty, the text comes from Particulars.
        row.partyName = o.repackParty && row.docType.trimmed().toUpper() == QLatin1String("REPK")
                            ? party
                            : Particulars(row.docType, party);
        rows->push_back(std::move(row));
    }
}

// The names of the products as stored.
db::Result ReadStoredNames(const std::vector<qint32>& ids, QHash<qint32, QString>* names) {
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select PrdId, PrdName from PrdMst where PrdId in (%1)")
                           .arg(core::SqlIdList(std::span<const int>(ids.data(), ids.size()))),
                       {}, &query);
        !read)
        return read;
    while (query.next()) names->insert(query.value(0).toInt(), query.value(1).toString());
    return {};
}

// Changes rows that are already built. The names are read before the first row is touched, so a
// failed read leaves the rows as they were; a product missing from the result gets an empty name.
db::Result MakeBare(const std::vector<qint32>& ids, std::vector<StkLdgRow>* rows) {
    QHash<qint32, QString> names;
    if (db::Result read = ReadStoredNames(ids, &names); !read) return read;
    for (StkLdgRow& row : *rows) {
        row.prdName = names.value(row.prdId);
        row.prdSubGrp.clear();
        row.prdMnGrp.clear();
        row.unit.clear();
        // The ids become 0, and InsertStkLdgRows stores that 0, not Null.
        row.trnId = row.docId = row.docUnitId = 0;
    }
    return {};
}

// The steps of a run: its products, or the stock lines of the products found.
int StepsOf(const StkLdgOptions& o, const LedgerSources& s) {
    // Must agree with the steps ComputeStkLdg and AddProductRows really take. By product, an id
    // that was not found still counts, because its step is taken before the lookup. By line, only
    // found products count, and a product named twice counts its lines twice: with 5 lines it
    // gives 10 steps.
    if (!o.stepLines) return int(o.prdIds.size());
    int lines = 0;
    for (qint32 prdId : o.prdIds)
        if (s.products.contains(prdId)) lines += int(s.lines.value(prdId).size());
    return lines;
}

// Columns only some ledgers fill stay empty in the others.
QVariant NullIfEmpty(const QString& text) {
    // An empty QVariant is stored as Null, so an empty text and a missing one look the same in the
    // table.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace

db::Result ComputeStkLdg(const StkLdgOptions& o, std::vector<StkLdgRow>* rows) {
    rows->clear();
    if (o.prdIds.empty()) return {};
    // The reads need each id once, while the loop below follows o.prdIds to keep the chosen order
    // and the repeats. For 12, 7, 12 two products are read and three are built. The set has no
    // fixed order, so ids must not be used to order rows.
    const QSet<qint32> unique(o.prdIds.begin(), o.prdIds.end());
    const std::vector<qint32> ids(unique.begin(), unique.end());
    LedgerSources s;
    if (db::Result read = ReadSources(o, ids, &s); !read) return read;
    // The steps can be set up only after the reads, since with stepLines their number is the count
    // of lines just read.
    core::ProgressSteps steps(o.progress, StepsOf(o, s));
    for (qint32 prdId : o.prdIds) {
        if (!o.stepLines) steps.Step();
        const auto product = s.products.constFind(prdId);
        if (product != s.products.constEnd())
            AddProductRows(o, *product, s, rows, o.stepLines ? &steps : nullptr);
    }
    return o.bareRows ? MakeBare(ids, rows) : db::Result{};
}

StkLdgOptions OneProductLedger(const QDate& startDate, const QDate& endDate, qint32 prdId,
                               const core::RowProgress& progress) {
    StkLdgOptions o;
    o.startDate = startDate;
    o.endDate = endDate;
    o.prdIds = {prdId};
    o.progress = progress;
    o.stepLines = true;
    return o;
}

// The rows continue from the largest TempId of the whole table, not of this run: with 40 as the
// largest, three rows get 41, 42 and 43. Another writer between that read and the inserts could
// take the same numbers, hence the need for the surrounding transaction. Without rows the table is
// not even read.
db::Result InsertStkLdgRows(qint32 runId, const std::vector<StkLdgRow>& rows,
                            std::vector<qint32>* tempIds) {
    if (tempIds) tempIds->clear();
    if (rows.empty()) return {};
    qint32 tempId = 0;
    if (db::Result read = LastTempId(QStringLiteral("StkLdgr"), &tempId); !read) return read;
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into StkLdgr (SLId, TempId, PrdId, PrdName, PrdCode, PrdSubGrp, "
                       "PrdMnGrp, Location, DocDate, DocNo, DocType, PartyName, OpQty, RctQty, "
                       "IsuQty, ClStk, Rate, TrnId, DocId, MdlId, DocUnitId, Unit) values (?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const StkLdgRow& r : rows) {
        // Notes the number that the ++tempId in the insert below is about to give, so the two must
        // stay in step. When an insert fails, the list already holds the number of the failed row
        // and is of no use to the caller.
        if (tempIds) tempIds->push_back(tempId + 1);
        if (db::Result added = insert.run({runId,
                                           ++tempId,
                                           r.prdId,
                                           r.prdName,
                                           NullIfEmpty(r.prdCode),
                                           r.prdSubGrp,
                                           r.prdMnGrp,
                                           NullIfEmpty(r.location),
                                           platform::vb::StoredDate(r.docDate),
                                           r.docNo,
                                           r.docType,
                                           r.partyName,
                                           r.opQty,
                                           r.rctQty,
                                           r.isuQty,
                                           r.clStk,
                                           r.rateless ? QVariant() : QVariant(r.rate),
                                           r.trnId,
                                           r.docId,
                                           r.docUnitId,
                                           r.unit});
            !added)
            return added;
    }
    return {};
}

// WriteRun calls compute before it replaces anything, so a slow or failing compute neither holds
// the transaction nor costs the old run.
qint32 WriteStkLdgRun(const std::function<db::Result(std::vector<StkLdgRow>*)>& compute,
                      qint32 oldRunId, db::Result* result) {
    return WriteRun<StkLdgRow>(
        core::kStkLdgrTable, oldRunId, compute,
        [](qint32 runId, const std::vector<StkLdgRow>& rows) {
            return InsertStkLdgRows(runId, rows);
        },
        result);
}

qint32 RunStkLdg(const StkLdgOptions& options, qint32 oldRunId, db::Result* result) {
    return WriteStkLdgRun(
        [&](std::vector<StkLdgRow>* rows) { return ComputeStkLdg(options, rows); }, oldRunId,
        result);
}

db::Result DeleteStkLdgRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, core::kStkLdgrTable, runId);
}

// A blank piece is not dropped by the split but fails the number conversion after trimming, so
// "12, 7, ,x,12" gives 12, 7, 12.
std::vector<qint32> PrdIdsOfList(const QString& list) {
    std::vector<qint32> ids;
    for (const QString& piece : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = piece.trimmed().toInt(&ok);
        if (ok) ids.push_back(id);
    }
    return ids;
}

// The caller must still add the selection and the data files, as StkLdgReportRun does. The period
// appears in the formula as day/month/year text between single quotes.
platform::reports::ReportRun LedgerReportRun(const QString& templateName, const QString& fileName,
                                             const QDate& startDate, const QDate& endDate,
                                             platform::reports::Destination destination) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(templateName);
    const QString format = QStringLiteral("dd/MM/yyyy");
    run.formulas = {QStringLiteral("DateValues = 'From date : %1    To Date : %2'")
                        .arg(startDate.toString(format), endDate.toString(format))};
    run.destination = destination;
    // The file name and type are set for a file only; for other destinations they keep their
    // defaults. The type is HTML whatever extension fileName has.
    if (destination == platform::reports::Destination::File) {
        run.printFileName = platform::files::inProgramFolder(fileName);
        run.printFileType = platform::reports::kFileTypeHtml;
    }
    return run;
}

platform::reports::ReportRun StkLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate, bool toFile) {
    return StkLdgReportRun(
        runId, startDate, endDate,
        toFile ? platform::reports::Destination::File : platform::reports::Destination::Window);
}

platform::reports::ReportRun StkLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate,
                                             platform::reports::Destination destination) {
    platform::reports::ReportRun run =
        LedgerReportRun(QStringLiteral("RptStkLdgrTree.rpt"), QStringLiteral("StkLdgr.doc"),
                        startDate, endDate, destination);
    // Limits the template to the rows of this run, since StkLdgr holds the rows of several runs
    // side by side.
    run.selectionFormula = QStringLiteral("{StkLdgr.SLId} = ") + QString::number(runId);
    // Position matters: index 0 is the work database, which holds StkLdgr, and 1 to 3 are the
    // master database. Each insert goes at the current end of a list that starts empty.
    run.dataFiles.insert(0, ctx().strWorkDb);
    for (int i = 1; i <= 3; ++i) run.dataFiles.insert(i, ctx().strMstDb);
    run.windowTitle = QStringLiteral("Stock Ledger");
    return run;
}

}  // namespace reports::stock
