/*
 * Proposes products that are short of stock, lets their quantities be split among sources, and
 * writes the final order. Splits are kept in the work tables under a run id: SpTmp holds a row per
 * source of the run and SpDetTmp the products under it. The first SaveSplit gets a new run id,
 * which the caller passes to later saves, to SourcesOfProduct and at last to RemoveRun.
 * FinaliseOrder does not read the run; it writes the rows it is handed, for the source in the
 * choice. Each writing step runs in one transaction on its own database.
 */
#include "purchase/documents/po_generation.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/stock_engine.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "purchase/documents/po_store.h"
#include "sales/save_sql.h"

namespace purchase::documents::po {

namespace db = platform::db;
using sales::save_sql::NextKey;
using sales::save_sql::Run;

namespace {

const QString kGenMst = QLatin1String(db::cnMst);
const QString kGenYear = QLatin1String(db::cnYear);
const QString kGenWork = QLatin1String(db::cnWork);

// Keeps the first failure of a series of reads.
void keepFirst(db::Result* to, const db::Result& r) {
    if (to->ok() && !r) *to = r;
}

// Gives "?,?,?" for 3, so the ids of a list are bound and not written into the SQL.
QString placeholders(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// A read of the masters that keeps the first failure of a series in *r.
QVariant masterValue(const QString& sql, const QVariantList& values, db::Result* r) {
    db::Result read;
    const QVariant value = sales::save_sql::Scalar(kGenMst, sql, values, &read);
    keepFirst(r, read);
    return value;
}

QString accountName(qint32 actId, db::Result* r) {
    return masterValue(QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId}, r)
        .toString();
}

// When the master lists the pair more than once, the lowest PrdSourceId decides the code.
QString supplierCode(qint32 prdId, qint32 actId, db::Result* r) {
    return masterValue(QStringLiteral("Select SupplCode from PrdSource where PrdId = ? and "
                                      "ActId = ? order by PrdSourceId limit 1"),
                       {prdId, actId}, r)
        .toString();
}

// Takes the party's latest rate row up to and including the date; of two rows with the same
// RateDate, the higher PrtyWRateId wins.
double latestPartyRate(qint32 actId, qint32 prdId, const QDate& date, db::Result* r) {
    return masterValue(
               QStringLiteral("Select PurRate from PrtyWRate where ActId = ? and RateType = '2' "
                              "and NewId = ? and replace(substr(RateDate, 1, 10), '-', '') <= ? "
                              "and PrdId = ? order by RateDate desc, PrtyWRateId desc limit 1"),
               {actId, core::ctx().intNewId, date.toString(QStringLiteral("yyyyMMdd")), prdId}, r)
        .toDouble();
}

// Reads back what SaveSplit stored for the product in this run. The names stay blank here;
// SourcesOfProduct fills them in for both kinds of source.
db::Result splitOfProduct(qint32 prdId, qint64 runId, QList<SourceRow>* sources) {
    QSqlQuery q;
    const db::Result read = db::select(
        kGenWork,
        QStringLiteral("Select SpTmp.SourceId, SpDetTmp.Rate, SpDetTmp.Qty from SpTmp join "
                       "SpDetTmp on SpTmp.SpTmpId = SpDetTmp.SpTmpId where SpDetTmp.PrdId = ? "
                       "and SpTmp.TmpId = ? order by SpDetTmp.SpDetTmpId"),
        {prdId, runId}, &q);
    while (read && q.next())
        *sources << SourceRow{q.value(0).toInt(), QString(), q.value(1).toDouble(),
                              q.value(2).toDouble()};
    return read;
}

// Offers the product's sources from the masters, narrowed to the chosen source if there is one,
// with the party's latest rate and a quantity of 0 to be filled in.
db::Result sourcesOfMaster(const GenChoice& choice, qint32 prdId, QList<SourceRow>* sources) {
    QSqlQuery q;
    QVariantList values{prdId};
    QString sql = QStringLiteral("Select ActId from PrdSource where PrdId = ?");
    if (choice.sourceId > 0) {
        sql += QStringLiteral(" and ActId = ?");
        values << choice.sourceId;
    }
    const db::Result read =
        db::select(kGenMst, sql + QStringLiteral(" order by PrdSourceId"), values, &q);
    // The loop tests read and not r, so a failed rate look-up still lets the remaining sources be
    // listed while r carries the failure back.
    db::Result r = read;
    while (read && q.next()) {
        const qint32 actId = q.value(0).toInt();
        *sources << SourceRow{actId, QString(), latestPartyRate(actId, prdId, choice.asOn, &r), 0};
    }
    return r;
}

// The run's row of the source, added when missing.
db::Result runRowOfSource(qint64 runId, qint32 sourceId, qint64* spTmpId) {
    QVariantList row;
    db::Result r = db::selectFirstRow(
        kGenWork, QStringLiteral("Select SpTmpId from SpTmp where TmpId = ? and SourceId = ?"),
        {runId, sourceId}, &row);
    // Leaves here on a failed read as well as on a row found; *spTmpId is set only in the second
    // case.
    if (!r || !row.isEmpty()) {
        if (r) *spTmpId = row.first().toLongLong();
        return r;
    }
    *spTmpId = NextKey(kGenWork, QStringLiteral("Select max(SpTmpId) from SpTmp"), &r);
    if (!r) return r;
    return Run(kGenWork,
               QStringLiteral("Insert into SpTmp (TmpId, SpTmpId, SourceId) values (?, ?, ?)"),
               {runId, *spTmpId, sourceId});
}

// Keeps one line per source row and product: saving the same split again updates rate, quantity
// and code, so quantities are replaced and not added up.
db::Result writeSourceLine(qint64 spTmpId, qint32 prdId, const SourceRow& s, const QString& code) {
    QVariantList row;
    db::Result r = db::selectFirstRow(
        kGenWork, QStringLiteral("Select SpDetTmpId from SpDetTmp where SpTmpId = ? and PrdId = ?"),
        {spTmpId, prdId}, &row);
    if (!r) return r;
    if (!row.isEmpty())
        return Run(kGenWork,
                   QStringLiteral("Update SpDetTmp set Rate = ?, Qty = ?, SuplCode = ? where "
                                  "SpDetTmpId = ?"),
                   {s.rate, s.qty, code, row.first()});
    const qint64 id = NextKey(kGenWork, QStringLiteral("Select max(SpDetTmpId) from SpDetTmp"), &r);
    if (!r) return r;
    return Run(kGenWork,
               QStringLiteral("Insert into SpDetTmp (SpDetTmpId, SpTmpId, PrdId, Rate, Qty, "
                              "SuplCode) values (?, ?, ?, ?, ?, ?)"),
               {id, spTmpId, prdId, s.rate, s.qty, code});
}

// Builds the header from a fresh PoHeader in which only the date and the party are set, so the
// other columns carry that type's defaults.
sales::trade::RowColumns finalHeaderColumns(const GenChoice& choice, qint32 group1) {
    PoHeader h;
    h.docDate = choice.asOn;
    h.partyId = choice.sourceId;
    sales::trade::RowColumns columns = OrderHeaderColumns(h, group1);
    // A generated order names no location.
    columns.removeIf([](const auto& c) { return c.first == QLatin1String("LocId"); });
    return columns;
}

db::Result writeFinalLines(const GenChoice& choice, const QList<GenRow>& rows, qint32 spId) {
    db::Result r;
    // The key is read once and counted up for each line written, which relies on the caller's
    // transaction around the whole loop.
    qint64 detId = NextKey(kGenYear, QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
    if (!r) return r;
    // The nine bound values end with the supplier's code in PrdExt3 and the remark in PrdExt4; the
    // remaining columns get constant zeros and empty texts.
    const QString add = QStringLiteral(
        "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, PrdExt3, PrdExt4, "
        "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExRate, ExPUnit, Qty1, Qty2, Qty3, Qty4, "
        "RgEntNo, RgPgNo, PrdExt5) select ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0, '', '', ''");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GenRow& row = rows[i];
        // Rows without a quantity are not ordered. SrNo still follows the place in the list: if
        // the second of three rows is skipped, the lines are numbered 1 and 3.
        if (row.orderQty <= 0) continue;
        const qint32 unitId = masterValue(QStringLiteral("Select PrdUnit1Id from PrdMst where "
                                                         "PrdId = ?"),
                                          {row.prdId}, &r)
                                  .toInt();
        const QString code = supplierCode(row.prdId, choice.sourceId, &r);
        // Checks both look-ups before the insert, so a line is not written with a unit or code
        // that could not be read.
        if (!r) return r;
        r = Run(kGenYear, add,
                {detId++, spId, static_cast<int>(i + 1), row.prdId, row.orderQty, unitId, row.rate,
                 code, row.remark});
        if (!r) return r;
    }
    return r;
}

}  // namespace

db::Result ListCandidates(const GenChoice& choice, QList<GenRow>* rows,
                          const core::RowProgress& progress) {
    rows->clear();
    // Without a group there is nothing to list, and the query below would end in an empty "in ()".
    if (choice.groupIds.isEmpty()) return {};
    const core::WorkingContext& c = core::ctx();
    QHash<qint32, double> stocks;
    if (db::Result r = core::GetPrdStks(choice.asOn, kGenYear, c.intNewId, c.intOldId, &stocks); !r)
        return r;
    // The values must be added in the order of the question marks: the source in the join, then
    // NewId, then the group ids.
    QVariantList values;
    QString sql = QStringLiteral(
        "Select distinct PrdMst.PrdId, PrdCode, PrdName, PrdMinLevel, PrdReOrd from PrdMst");
    if (choice.sourceId > 0) {
        sql += QStringLiteral(
            " join PrdSource on PrdSource.PrdId = PrdMst.PrdId and "
            "PrdSource.ActId = ?");
        values << choice.sourceId;
    }
    // Products with a null minimum are left out here, whereas GenerateOrderLines reads such a
    // minimum as 0.
    sql += QStringLiteral(
               " where PrdMst.NewId = ? and PrdMinLevel is not null and PrdGrpId in (%1) "
               "order by PrdName")
               .arg(placeholders(choice.groupIds.size()));
    values << c.intNewId;
    for (qint32 id : choice.groupIds) values << id;
    QSqlQuery q;
    if (const db::Result read = db::select(kGenMst, sql, values, &q); !read) return read;
    std::vector<QSqlRecord> candidates;
    while (q.next()) candidates.push_back(q.record());
    core::ProgressSteps steps(progress, int(candidates.size()));
    for (const QSqlRecord& candidate : candidates) {
        steps.Step();
        GenRow row;
        row.prdId = candidate.value(0).toInt();
        row.stock = stocks.value(row.prdId, 0);
        row.minLevel = candidate.value(3).toDouble();
        // Stock equal to the minimum stays in the list, with a deficit of 0.
        if (row.stock > row.minLevel) continue;
        row.code = candidate.value(1).toString();
        row.name = candidate.value(2).toString();
        row.deficit = row.minLevel - row.stock;
        row.reOrder = candidate.value(4).toDouble();
        // With minimum 12, stock 5 and re-order 30 the deficit is 7 and the order quantity 37.
        row.orderQty = row.reOrder + row.deficit;
        *rows << row;
    }
    return {};
}

db::Result SourcesOfProduct(const GenChoice& choice, qint32 prdId, qint64 runId,
                            QList<SourceRow>* sources) {
    sources->clear();
    // A split already saved in the run wins over the masters, so reopening a product shows the
    // quantities entered before. The masters are asked when there is no run or it holds nothing
    // for the product, but not after a failed read.
    db::Result r = runId > 0 ? splitOfProduct(prdId, runId, sources) : db::Result();
    if (r && sources->isEmpty()) r = sourcesOfMaster(choice, prdId, sources);
    for (SourceRow& s : *sources) s.name = accountName(s.actId, &r);
    return r;
}

QString SourceName(qint32 actId, db::Result* result) {
    db::Result r;
    const QString name = accountName(actId, &r);
    db::passOn(result, r);
    return name;
}

SplitOutcome SaveSplit(qint64 runId, qint32 prdId, const QList<SourceRow>& sources) {
    SplitOutcome out;
    QList<QString> codes;
    // The codes come from the masters, before the transaction on the work database opens; if one
    // can't be read, nothing is written. They are matched to the sources by index, so rows without
    // an account get an entry too.
    for (const SourceRow& s : sources) codes << supplierCode(prdId, s.actId, &out.result);
    if (!out.result) return out;
    // A working copy, so that a new id taken inside the transaction does not reach the caller if
    // the save fails.
    qint64 run = runId;
    out.result = db::inTransaction(kGenWork, [&]() -> db::Result {
        db::Result r;
        if (run <= 0) run = NextKey(kGenWork, QStringLiteral("Select max(TmpId) from SpTmp"), &r);
        for (qsizetype i = 0; r && i < sources.size(); ++i) {
            // Rows without an account are not stored, and the total below leaves them out as well.
            if (sources[i].actId <= 0) continue;
            qint64 spTmpId = 0;
            r = runRowOfSource(run, sources[i].actId, &spTmpId);
            if (r) r = writeSourceLine(spTmpId, prdId, sources[i], codes[i]);
        }
        return r;
    });
    // After a failure the caller keeps the run id it came with.
    out.runId = out.result ? run : runId;
    if (out.result)
        for (const SourceRow& s : sources)
            if (s.actId > 0) out.total += s.qty;
    return out;
}

// Does nothing for a run that was never saved (id 0 or less).
db::Result RemoveRun(qint64 runId) {
    if (runId <= 0) return {};
    return db::inTransaction(kGenWork, [runId]() -> db::Result {
        // The detail lines go first because they are found through the run's SpTmp rows; with
        // those deleted, the sub-select would match nothing.
        db::Result r = Run(kGenWork,
                           QStringLiteral("Delete from SpDetTmp where SpTmpId in (Select SpTmpId "
                                          "from SpTmp where TmpId = ?)"),
                           {runId});
        if (r) r = Run(kGenWork, QStringLiteral("Delete from SpTmp where TmpId = ?"), {runId});
        return r;
    });
}

FinalOutcome FinaliseOrder(const GenChoice& choice, const QList<GenRow>& rows) {
    FinalOutcome out;
    const core::WorkingContext& c = core::ctx();
    // Key, document number, header and lines share one transaction, so an order does not stay
    // behind with part of its lines.
    out.result = db::inTransaction(kGenYear, [&]() -> db::Result {
        db::Result r;
        out.spId =
            static_cast<qint32>(NextKey(kGenYear, QStringLiteral("Select Max(SPId) from SP"), &r));
        if (!r) return r;
        const core::SeriesNumber number =
            core::NextDocNo({c.intNewId, c.intOldId, kOrderDocId, QString("")});
        if (!number.result) return number.result;
        out.docNo = number.next;
        // The row is added with just its key and number; UpdateRow then fills in the header
        // columns by SPId, so it needs the row to exist.
        r = Run(kGenYear, QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, '', ?)"),
                {out.spId, out.docNo});
        // The group stays 0 when no source was chosen or the insert failed.
        const qint32 group1 =
            r && choice.sourceId > 0 ? sales::save_sql::GroupOfAccount(choice.sourceId, &r) : 0;
        if (r)
            r = sales::trade::UpdateRow(QStringLiteral("SP"), QStringLiteral("SPId"), out.spId,
                                        finalHeaderColumns(choice, group1));
        return r ? writeFinalLines(choice, rows, out.spId) : r;
    });
    // The key and number may already have been set inside the failed transaction; they go back to
    // 0 so that the caller does not take them for a stored order.
    if (!out.result) out = FinalOutcome{out.result, 0, 0};
    return out;
}

}  // namespace purchase::documents::po
