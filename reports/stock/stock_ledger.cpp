#include "reports/stock/stock_ledger.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/doc_types.h"
#include "core/report_runs.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "reports/stock/product_selection.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Stock carried from the last year: its lines are the opening, not a line.
constexpr int kCarriedStockDocId = 147;

QString PartyIdList(const QSet<qint32>& ids) {
    QStringList texts;
    for (qint32 id : ids) texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

// A stock line of the period as the documents hold it.
struct Line {
    QDate date;
    QString docNo;
    qint32 partyId = 0, docId = 0, unitId = 0, sf1Id = 0;
    double qty = 0, rate = 0;
};

// What the opening row takes from the product's first opening-stock row of
// the company and year.
struct OpeningRow {
    double rate = 0;
    qint32 docId = 0, unitId = 0;
};

// Everything the rows are made of, each read once for all products.
struct LedgerSources {
    QHash<qint32, RunProduct> products;
    QHash<qint32, core::StockParts> opening;
    QHash<qint32, OpeningRow> openingRows;
    QHash<qint32, std::vector<Line>> lines;
    QHash<qint32, QString> partyNames;
    QHash<qint32, QString> directions;
};

db::Result ReadLedgerProducts(const std::vector<qint32>& ids, LedgerSources* s) {
    std::vector<RunProduct> products;
    if (db::Result read = ReadProductsByIds(ids, &products); !read) return read;
    for (RunProduct& p : products) s->products.insert(p.prdId, std::move(p));
    return {};
}

db::Result ReadOpeningRows(const core::ProductSet& set, LedgerSources* s) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnYear,
                                     QStringLiteral("Select PrdId, Rate, DocId, UnitId from OpStk "
                                                    "where NewId = ? and OldId = ?%1 order by "
                                                    "OpStkId")
                                         .arg(set.condition("PrdId")),
                                     {ctx().intNewId, ctx().intOldId}, &query);
        !read)
        return read;
    while (query.next()) {
        const qint32 prdId = query.value(0).toInt();
        if (s->openingRows.contains(prdId)) continue;
        s->openingRows.insert(
            prdId, {query.value(1).toDouble(), query.value(2).toInt(), query.value(3).toInt()});
    }
    return {};
}

db::Result ReadLines(const StkLdgOptions& o, const core::ProductSet& set, LedgerSources* s) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select SF2.PrdId, SF1.DocDate, SF1.DocPrefix, SF1.DocNo, SF1.PartyId, "
                           "SF2.Qty, SF1.DocId, SF2.Rate, SF2.UnitId, SF1.SF1Id from SF1 join SF2 "
                           "on SF2.SF1Id = SF1.SF1Id where SF1.NewId = ? and SF1.OldId = ? and "
                           "SF1.DocDate >= ? and SF1.DocDate < ? and SF1.DocId <> ?%1 order by "
                           "SF2.PrdId, SF1.DocDate, SF1.SF1Id, SF2.SF2Id")
                .arg(set.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(o.startDate),
             platform::vb::StoredDate(o.endDate.addDays(1)), kCarriedStockDocId},
            &query);
        !read)
        return read;
    while (query.next()) {
        Line line;
        line.date = platform::vb::ParseStoredDate(query.value(1).toString()).date();
        line.docNo = query.value(2).toString() + QLatin1Char(' ') + query.value(3).toString();
        line.partyId = query.value(4).toInt();
        line.qty = query.value(5).toDouble();
        line.docId = query.value(6).toInt();
        line.rate = query.value(7).toDouble();
        line.unitId = query.value(8).toInt();
        line.sf1Id = query.value(9).toInt();
        if (line.partyId != 0) s->partyNames.insert(line.partyId, QString());
        s->lines[query.value(0).toInt()].push_back(std::move(line));
    }
    return {};
}

db::Result ReadPartyNames(LedgerSources* s) {
    if (s->partyNames.isEmpty()) return {};
    const QList<qint32> keys = s->partyNames.keys();
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select ActId, ActName from ActMst where ActId in (%1)")
                           .arg(PartyIdList(QSet<qint32>(keys.begin(), keys.end()))),
                       {}, &query);
        !read)
        return read;
    while (query.next()) s->partyNames.insert(query.value(0).toInt(), query.value(1).toString());
    return {};
}

db::Result ReadDirections(LedgerSources* s) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnDef, QStringLiteral("Select DocId, DocStkType from DocIdDef"), {}, &query);
        !read)
        return read;
    while (query.next())
        s->directions.insert(query.value(0).toInt(), query.value(1).toString().trimmed().toUpper());
    return {};
}

db::Result ReadSources(const StkLdgOptions& o, const std::vector<qint32>& ids, LedgerSources* s) {
    const core::ProductSet set = ProductSetOf(ids);
    db::Result r = ReadLedgerProducts(ids, s);
    if (r)
        r = core::ReadQuantities(db::cnYear, o.startDate, QStringLiteral("OP"), set, &s->opening);
    if (r) r = ReadOpeningRows(set, s);
    if (r) r = ReadLines(o, set, s);
    if (r) r = ReadPartyNames(s);
    if (r) r = ReadDirections(s);
    return r;
}

// What the particulars column shows for a line: the kind for the stock
// adjustments, else the party.
QString Particulars(const QString& docType, const QString& partyName) {
    const QString code = docType.trimmed().toUpper();
    if (code == QLatin1String("EXSTK")) return QStringLiteral("Excess of Stock");
    if (code == QLatin1String("SHSTK")) return QStringLiteral("Shortage of Stock");
    if (code == QLatin1String("REPK")) return QStringLiteral("Repacking");
    return partyName;
}

StkLdgRow ProductRow(const RunProduct& p, double opQty) {
    StkLdgRow row;
    row.prdId = p.prdId;
    row.prdName = p.name;
    row.prdSubGrp = p.subGroup;
    row.prdMnGrp = p.mainGroup;
    row.unit = p.unit;
    row.opQty = opQty;
    return row;
}

void AddProductRows(const StkLdgOptions& o, const RunProduct& p, const LedgerSources& s,
                    std::vector<StkLdgRow>* rows) {
    const double opQty = s.opening.value(p.prdId).quantity();
    if (opQty != 0) {
        const OpeningRow op = s.openingRows.value(p.prdId);
        StkLdgRow row = ProductRow(p, opQty);
        row.docDate = o.startDate;
        row.docType = QStringLiteral("OPST");
        row.partyName = QStringLiteral("Opening Stock");
        row.rctQty = 0.0;
        row.isuQty = 0.0;
        row.clStk = opQty;
        row.rate = op.rate;
        row.trnId = -1;
        row.docId = op.docId;
        row.docUnitId = op.unitId;
        rows->push_back(std::move(row));
    }
    double balance = opQty;
    const auto found = s.lines.constFind(p.prdId);
    if (found == s.lines.constEnd()) return;
    for (const Line& line : *found) {
        StkLdgRow row = ProductRow(p, opQty);
        row.docDate = line.date;
        row.docNo = line.docNo;
        row.docType = core::GetDocType(line.docId);
        row.partyName = Particulars(row.docType, s.partyNames.value(line.partyId));
        const QString direction = s.directions.value(line.docId);
        if (direction == QLatin1String("IN") || direction == QLatin1String("OUT")) {
            const bool in = direction == QLatin1String("IN");
            balance += in ? line.qty : -line.qty;
            row.rctQty = in ? line.qty : 0.0;
            row.isuQty = in ? 0.0 : line.qty;
            row.clStk = balance;
        }
        row.rate = line.rate;
        row.trnId = line.sf1Id;
        row.docId = line.docId;
        row.docUnitId = line.unitId;
        rows->push_back(std::move(row));
    }
}

db::Result InsertRows(qint32 runId, const std::vector<StkLdgRow>& rows) {
    if (rows.empty()) return {};
    QSqlQuery last;
    if (db::Result read = db::select(
            db::cnWork, QStringLiteral("Select coalesce(Max(TempId), 0) from StkLdgr"), {}, &last);
        !read)
        return read;
    qint32 tempId = last.next() ? last.value(0).toInt() : 0;
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into StkLdgr (SLId, TempId, PrdId, PrdName, PrdSubGrp, PrdMnGrp, "
                       "DocDate, DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, "
                       "TrnId, DocId, MdlId, DocUnitId, Unit) values (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const StkLdgRow& r : rows) {
        if (db::Result added = insert.run({runId, ++tempId, r.prdId, r.prdName, r.prdSubGrp,
                                           r.prdMnGrp, platform::vb::StoredDate(r.docDate), r.docNo,
                                           r.docType, r.partyName, r.opQty, r.rctQty, r.isuQty,
                                           r.clStk, r.rate, r.trnId, r.docId, r.docUnitId, r.unit});
            !added)
            return added;
    }
    return {};
}

}  // namespace

db::Result ComputeStkLdg(const StkLdgOptions& o, std::vector<StkLdgRow>* rows) {
    rows->clear();
    if (o.prdIds.empty()) return {};
    const QSet<qint32> unique(o.prdIds.begin(), o.prdIds.end());
    const std::vector<qint32> ids(unique.begin(), unique.end());
    LedgerSources s;
    if (db::Result read = ReadSources(o, ids, &s); !read) return read;
    for (qint32 prdId : o.prdIds) {
        const auto product = s.products.constFind(prdId);
        if (product != s.products.constEnd()) AddProductRows(o, *product, s, rows);
    }
    return {};
}

qint32 RunStkLdg(const StkLdgOptions& options, qint32 oldRunId, db::Result* result) {
    std::vector<StkLdgRow> rows;
    if (db::Result computed = ComputeStkLdg(options, &rows); !computed) {
        db::passOn(result, computed);
        return 0;
    }
    return core::ReplaceRun(
        db::cnWork, core::kStkLdgrTable, oldRunId,
        [&rows](qint32 runId) { return InsertRows(runId, rows); }, result);
}

db::Result DeleteStkLdgRun(qint32 runId) {
    return core::DeleteRun(db::cnWork, core::kStkLdgrTable, runId);
}

std::vector<qint32> PrdIdsOfList(const QString& list) {
    std::vector<qint32> ids;
    for (const QString& piece : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = piece.trimmed().toInt(&ok);
        if (ok) ids.push_back(id);
    }
    return ids;
}

platform::reports::ReportRun StkLdgReportRun(qint32 runId, const QDate& startDate,
                                             const QDate& endDate, bool toFile) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptStkLdgrTree.rpt"));
    run.selectionFormula = QStringLiteral("{StkLdgr.SLId} = ") + QString::number(runId);
    run.dataFiles.insert(0, ctx().strWorkDb);
    for (int i = 1; i <= 3; ++i) run.dataFiles.insert(i, ctx().strMstDb);
    const QString format = QStringLiteral("dd/MM/yyyy");
    run.formulas = {QStringLiteral("DateValues = 'From date : %1    To Date : %2'")
                        .arg(startDate.toString(format), endDate.toString(format))};
    run.windowTitle = QStringLiteral("Stock Ledger");
    if (toFile) {
        run.destination = platform::reports::Destination::File;
        run.printFileName = platform::files::inProgramFolder(QStringLiteral("StkLdgr.doc"));
    }
    return run;
}

}  // namespace reports::stock
