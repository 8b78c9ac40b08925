/*
 * Reads what the stock ledgers need in whole-set queries, keyed by product, account or document
 * kind, and shapes it into ledger rows. ReadMovementSources runs the reads in turn and lets none
 * start after a failure; the lines must be read before the names, since they supply the party ids
 * to be looked up. The row makers then work from memory: LedgerProductRow starts a row, and
 * MakeOpeningRow or MakeLineRow completes it, the latter carrying the balance from line to line.
 */
#include "reports/stock/ledger_sources.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "core/context.h"
#include "core/doc_types.h"
#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// Stock carried from the last year: its lines are the opening, not a line.
constexpr int kCarriedStockDocId = 147;

// Ids 4 and 9 give "4, 9", ready to stand inside an SQL "in (...)". Being integers, they can go
// into the text unquoted.
QString IdList(const QList<qint32>& ids) {
    QStringList texts;
    for (qint32 id : ids) texts << QString::number(id);
    return texts.join(QStringLiteral(", "));
}

// The positions follow the select list of ReadStockLines, so a column moved there must move here
// too. Column 0, the product id, is left to the caller, who uses it as the key.
StockLine LineOf(const QSqlQuery& query) {
    StockLine line;
    line.date = platform::vb::ParseStoredDate(query.value(1).toString()).date();
    line.docNo = query.value(2).toString() + QLatin1Char(' ') + query.value(3).toString();
    line.partyId = query.value(4).toInt();
    line.qty = query.value(5).toDouble();
    line.docId = query.value(6).toInt();
    line.rate = query.value(7).toDouble();
    line.unitId = query.value(8).toInt();
    line.sf1Id = query.value(9).toInt();
    return line;
}

}  // namespace

db::Result ReadStockLines(const LineFilter& f, const core::ProductSet& set,
                          QHash<qint32, std::vector<StockLine>>* lines,
                          QHash<qint32, QString>* partyIds) {
    // The values stand in the order of the question marks, so the party id has to come last. The
    // end date is bound as the day after and compared with "<": a period to 31 March asks for
    // dates below 1 April, which keeps documents of the last day whatever time they carry.
    QVariantList values{ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(f.startDate),
                        platform::vb::StoredDate(f.endDate.addDays(1)), kCarriedStockDocId};
    QString partyCondition;
    if (f.partyId > 0) {
        partyCondition = QStringLiteral(" and SF1.PartyId = ?");
        values << f.partyId;
    }
    QSqlQuery query;
    // Within a product the lines arrive by date, then document, then line id, and the vectors keep
    // that order; the running balance depends on it.
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select SF2.PrdId, SF1.DocDate, SF1.DocPrefix, SF1.DocNo, SF1.PartyId, "
                           "SF2.Qty, SF1.DocId, SF2.Rate, SF2.UnitId, SF1.SF1Id from SF1 join SF2 "
                           "on SF2.SF1Id = SF1.SF1Id where SF1.NewId = ? and SF1.OldId = ? and "
                           "SF1.DocDate >= ? and SF1.DocDate < ? and SF1.DocId <> ?%1%2 order by "
                           "SF2.PrdId, SF1.DocDate, SF1.SF1Id, SF2.SF2Id")
                .arg(partyCondition, set.condition("SF2.PrdId")),
            values, &query);
        !read)
        return read;
    while (query.next()) {
        StockLine line = LineOf(query);
        // A line without a party reads as 0 and asks for no name. The name stays empty until
        // ReadPartyNames fills it in.
        if (line.partyId != 0) partyIds->insert(line.partyId, QString());
        (*lines)[query.value(0).toInt()].push_back(std::move(line));
    }
    return {};
}

db::Result ReadOpeningRows(const core::ProductSet& set, QHash<qint32, OpeningRow>* openingRows) {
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
        // Rows come by OpStkId, so the first one met stands: with rows 5 and 8 for one product,
        // the rate, document and unit are those of row 5.
        if (openingRows->contains(prdId)) continue;
        openingRows->insert(
            prdId, {query.value(1).toDouble(), query.value(2).toInt(), query.value(3).toInt()});
    }
    return {};
}

db::Result ReadPartyNames(QHash<qint32, QString>* names) {
    // Without keys there is nothing to look up, and the query would get an empty id list.
    if (names->isEmpty()) return {};
    QSqlQuery query;
    // The keys are copied into the SQL before the loop writes to the same hash. An id with no
    // account keeps the name it came with.
    if (db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select ActId, ActName from ActMst where ActId in (%1)")
                           .arg(IdList(names->keys())),
                       {}, &query);
        !read)
        return read;
    while (query.next()) names->insert(query.value(0).toInt(), query.value(1).toString());
    return {};
}

db::Result ReadDirections(QHash<qint32, QString>* directions) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnDef, QStringLiteral("Select DocId, DocStkType from DocIdDef"), {}, &query);
        !read)
        return read;
    // MakeLineRow and KindsOf compare with exactly "IN" and "OUT", so the text is normalised here
    // once; a Null becomes empty and counts as neither.
    while (query.next())
        directions->insert(query.value(0).toInt(), query.value(1).toString().trimmed().toUpper());
    return {};
}

db::Result ReadMovementSources(const QDate& startDate, const QDate& endDate,
                               const core::ProductSet& set, MovementSources* s) {
    db::Result r =
        core::ReadQuantities(db::cnYear, startDate, QStringLiteral("OP"), set, &s->opening);
    if (r) r = ReadOpeningRows(set, &s->openingRows);
    // Party 0 sets no party condition, so the lines of every party are read.
    if (r) r = ReadStockLines({startDate, endDate, 0}, set, &s->lines, &s->partyNames);
    if (r) r = ReadPartyNames(&s->partyNames);
    if (r) r = ReadDirections(&s->directions);
    return r;
}

// For the three adjustment kinds the party name is passed over even when there is one; " repk "
// still gives "Repacking".
QString Particulars(const QString& docType, const QString& partyName) {
    const QString code = docType.trimmed().toUpper();
    if (code == QLatin1String("EXSTK")) return QStringLiteral("Excess of Stock");
    if (code == QLatin1String("SHSTK")) return QStringLiteral("Shortage of Stock");
    if (code == QLatin1String("REPK")) return QStringLiteral("Repacking");
    return partyName;
}

// The opening quantity goes on every row built from this, line rows included, while clStk is left
// to the two row makers.
StkLdgRow LedgerProductRow(const RunProduct& p, double opQty) {
    StkLdgRow row;
    row.prdId = p.prdId;
    row.prdName = p.name;
    row.prdSubGrp = p.subGroup;
    row.prdMnGrp = p.mainGroup;
    row.unit = p.unit;
    row.opQty = opQty;
    return row;
}

// Expects a row from LedgerProductRow with the same opQty. The quantity is not entered as a
// receipt, so a list that wants it in the receipts column has to take it from opQty.
void MakeOpeningRow(const QDate& date, double opQty, const OpeningRow& op, StkLdgRow* row) {
    row->docDate = date;
    row->docNo = QStringLiteral("");  // empty, not Null
    row->docType = QStringLiteral("OPST");
    row->rctQty = 0.0;
    row->isuQty = 0.0;
    row->clStk = opQty;
    row->rate = op.rate;
    // Line rows carry their SF1Id here; the opening has no such document.
    row->trnId = -1;
    row->docId = op.docId;
    row->docUnitId = op.unitId;
}

void MakeLineRow(const StockLine& line, const QString& direction, double* balance, StkLdgRow* row) {
    row->docDate = line.date;
    row->docNo = line.docNo;
    row->docType = core::GetDocType(line.docId);
    // With a balance of 10, an "IN" line of 5 gives 15 and an "OUT" line of 8 after it gives 7.
    // The side not moved gets 0 rather than Null. Any other direction leaves *balance as it was,
    // so the next line goes on from the same figure.
    if (direction == QLatin1String("IN") || direction == QLatin1String("OUT")) {
        const bool in = direction == QLatin1String("IN");
        *balance += in ? line.qty : -line.qty;
        row->rctQty = in ? line.qty : 0.0;
        row->isuQty = in ? 0.0 : line.qty;
        row->clStk = *balance;
    }
    row->rate = line.rate;
    row->trnId = line.sf1Id;
    row->docId = line.docId;
    row->docUnitId = line.unitId;
}

}  // namespace reports::stock
