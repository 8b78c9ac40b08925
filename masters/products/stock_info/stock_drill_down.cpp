/*
 * Supplies the lists and figures of a stock inquiry that narrows from main groups through
 * subgroups, products and months to the documents of one day. Names come from the masters
 * connection, and quantities from the stock engine on the year connection under the ids of the
 * context. Group figures cover the whole working year, while product figures cover the period the
 * caller gives. Product movements also depend on the receipt and issue type lists of the context,
 * which ApplyDefaultTypeLists fills when both are empty. ReadDayDocuments bypasses the engine and
 * reads the movement lines themselves.
 */
#include "masters/products/stock_info/stock_drill_down.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <cmath>

#include "core/context.h"
#include "core/doc_types.h"
#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/movement_quantities.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"

namespace stock_info {

namespace db = platform::db;
using core::ctx;

void ApplyDefaultTypeLists() {
    // If either list is set, both stay as they are, so a choice with one side left empty is not
    // mixed with the defaults.
    if (!ctx().strRecTypes.isEmpty() || !ctx().strIssTypes.isEmpty()) return;
    ctx().strRecTypes = QStringLiteral("'MRNS','PURC','SLRT','EXST','RPRD'");
    ctx().strIssTypes = QStringLiteral("'DLCH','SALE','PRRT','SHST','IPRD','ISSU'");
}

namespace {

// The query has to select the id first and the name second. A failed read is reported here and
// returns an empty list, which looks to the caller like a table without matching rows.
QList<MasterRow> readMasters(const QString& sql, const QVariantList& values) {
    QList<MasterRow> rows;
    QSqlQuery query;
    if (const auto read = db::select(db::cnMst, sql, values, &query); !read) {
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
        return rows;
    }
    while (query.next()) rows.append({query.value(0).toInt(), query.value(1).toString()});
    return rows;
}

QString nameOf(const QString& sql, qint32 id) {
    return core::TextVal(core::GetScalar(db::cnMst, sql, {id}));
}

double rounded(double value) {
    // Halves go away from zero: 0.125 becomes 12.5, then 13, then 0.13, and -0.125 becomes -0.13.
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

QList<MasterRow> ReadMainGroups(qint16 newId) {
    return readMasters(QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn "
                                      "where NewId = ? order by PrdGrpMnName"),
                       {newId});
}

QList<MasterRow> ReadSubGroups(qint16 newId, qint32 prdGrpMnId) {
    return readMasters(QStringLiteral("Select PrdGrpId, PrdGrpName from PrdGrpMst where NewId = ? "
                                      "and PrdGrpMnId = ? order by PrdGrpName"),
                       {newId, prdGrpMnId});
}

QList<MasterRow> ReadProducts(qint16 newId, qint32 prdGrpId) {
    // The group is bound before newId here, the reverse of ReadSubGroups. Both are integers, so a
    // swap would compile and simply find the wrong rows.
    return readMasters(QStringLiteral("Select PrdId, PrdName from PrdMst where PrdGrpId = ? "
                                      "and NewId = ? order by PrdName"),
                       {prdGrpId, newId});
}

QString MainGroupName(qint32 prdGrpMnId) {
    return nameOf(QStringLiteral("Select PrdGrpMnName from PrdGrpMn where PrdGrpMnId = ?"),
                  prdGrpMnId);
}

QString SubGroupName(qint32 prdGrpId) {
    return nameOf(QStringLiteral("Select PrdGrpName from PrdGrpMst where PrdGrpId = ?"), prdGrpId);
}

QString ProductName(qint32 prdId) {
    return nameOf(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), prdId);
}

Figures Rounded(const Figures& f) {
    // Each figure is rounded on its own, so the rounded row need not add up: opening 0.004,
    // receipts 0.004 and closing 0.008 become 0, 0 and 0.01.
    return {rounded(f.opening), rounded(f.receipts), rounded(f.issues), rounded(f.closing)};
}

Figures MainGroupFigures(qint32 prdGrpMnId) {
    const auto& c = ctx();
    const QDate from = c.dtYrStart, to = c.dtYrEnd;
    const QString cn = QLatin1String(db::cnYear);
    // The values fill Figures by position: opening, receipts, issues, closing. Stock and movements
    // come from two different engine functions, told apart further by the "OP"/"CL" and
    // "REC"/"ISS" codes.
    return {
        core::GetMnGrpStk(from, to, prdGrpMnId, cn, QStringLiteral("OP"), c.intNewId, c.intOldId),
        core::GetMnGrpTrnQty(from, to, prdGrpMnId, cn, QStringLiteral("REC"), c.intNewId,
                             c.intOldId),
        core::GetMnGrpTrnQty(from, to, prdGrpMnId, cn, QStringLiteral("ISS"), c.intNewId,
                             c.intOldId),
        core::GetMnGrpStk(from, to, prdGrpMnId, cn, QStringLiteral("CL"), c.intNewId, c.intOldId)};
}

Figures SubGroupFigures(qint32 prdGrpId) {
    const auto& c = ctx();
    const QDate from = c.dtYrStart, to = c.dtYrEnd;
    const QString cn = QLatin1String(db::cnYear);
    // Same order of fields as in MainGroupFigures, with the engine functions for a subgroup.
    return {
        core::GetGrpStk(from, to, prdGrpId, cn, QStringLiteral("OP"), c.intNewId, c.intOldId),
        core::GetGrpTrnQty(from, to, prdGrpId, cn, QStringLiteral("REC"), c.intNewId, c.intOldId),
        core::GetGrpTrnQty(from, to, prdGrpId, cn, QStringLiteral("ISS"), c.intNewId, c.intOldId),
        core::GetGrpStk(from, to, prdGrpId, cn, QStringLiteral("CL"), c.intNewId, c.intOldId)};
}

// Fills receipts and issues and leaves opening and closing to AddProductStock. DayMoved needs no
// more than this, so a caller can test a day first and spare the two stock queries when nothing
// moved. Unlike the group figures, the quantities are limited to the type lists of the context.
Figures ProductMovements(qint32 prdId, const QDate& from, const QDate& to) {
    const auto& c = ctx();
    const QString cn = QLatin1String(db::cnYear);
    Figures f;
    f.receipts = core::GetPrdTypeQty(from, to, prdId, cn, QStringLiteral("REC"), c.intNewId,
                                     c.intOldId, c.strRecTypes);
    f.issues = core::GetPrdTypeQty(from, to, prdId, cn, QStringLiteral("ISS"), c.intNewId,
                                   c.intOldId, c.strIssTypes);
    return f;
}

// Writes opening and closing and leaves the movements already in the figures untouched.
void AddProductStock(qint32 prdId, const QDate& from, const QDate& to, Figures* figures) {
    const auto& c = ctx();
    const QString cn = QLatin1String(db::cnYear);
    figures->opening =
        core::GetPrdStk(from, to, prdId, cn, QStringLiteral("OP"), c.intNewId, c.intOldId);
    figures->closing =
        core::GetPrdStk(from, to, prdId, cn, QStringLiteral("CL"), c.intNewId, c.intOldId);
}

Figures ProductFigures(qint32 prdId, const QDate& from, const QDate& to) {
    Figures f = ProductMovements(prdId, from, to);
    AddProductStock(prdId, from, to, &f);
    return f;
}

QList<MonthRef> YearMonths() {
    QList<MonthRef> months;
    // Counting from the first of the month keeps addMonths from shortening a late day such as the
    // 31st.
    const QDate first(ctx().dtYrStart.year(), ctx().dtYrStart.month(), 1);
    for (int i = 0; i < 12; ++i) {
        const QDate month = first.addMonths(i);
        // The C locale gives English month names whatever the system language. Each month carries
        // its own year because the twelve may cross a year end: from April 2023, step 8 is
        // December 2023 and step 9 is January 2024.
        months.append({QLocale::c().monthName(month.month(), QLocale::LongFormat), month.month(),
                       month.year()});
    }
    return months;
}

bool DayMoved(const Figures& dayFigures) {
    // The two sides are tested apart, not netted: 5 received and 5 issued on one day is a
    // movement, although the stock ends where it began.
    return dayFigures.receipts > 0 || dayFigures.issues > 0;
}

QString DayText(const QDate& day) {
    // The C locale keeps the short month name English, as in 05-Apr-2024.
    return QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
}

QString HeadingDate(const QDate& day) {
    return day.toString(QStringLiteral("dd-MM-yyyy"));
}

namespace {

// What a movement line of a kind is: the kinds that are no trade with a
// party say so; the others name the party.
class Particulars {
  public:
    // The two statements belong to different connections, party names to the masters and
    // directions to the definitions, and are prepared once for all rows of a day.
    Particulars()
        : party_(
              db::prepare(db::cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"))),
          direction_(db::prepare(
              db::cnDef, QStringLiteral("Select DocStkType from DocIdDef where DocId = ?"))) {
        party_.setForwardOnly(true);
        direction_.setForwardOnly(true);
    }

    QString of(int docId, const QString& type, qint32 partyId) {
        // The order of the tests matters: stock differences are known by type, production by
        // document id, and the party is looked up last, when nothing before it matched.
        if (type == QLatin1String("EXSTK")) return QStringLiteral("Excess of Stock");
        if (type == QLatin1String("SHSTK")) return QStringLiteral("Shortage of Stock");
        if (docId == 179 || docId == 181) return QStringLiteral("Issue to production");
        if (docId == 180 || docId == 182) return QStringLiteral("Receive from production");
        if (type == QLatin1String("OPSTK")) return QStringLiteral("Opening Stock");
        return first(party_, partyId);
    }

    // "IN", "OUT", or whatever else the catalogue holds for the kind.
    QString direction(int docId) {
        // A day's rows tend to repeat a few kinds, so each kind is queried once. Testing for the
        // entry itself, not for an empty text, means that a kind without a direction is remembered
        // too.
        auto found = directions_.constFind(docId);
        if (found != directions_.cend()) return *found;
        // Trimmed and upper-cased so that a stored "in " still equals the "IN" that
        // ReadDayDocuments compares with.
        const QString direction = first(direction_, docId).trimmed().toUpper();
        directions_.insert(docId, direction);
        return direction;
    }

  private:
    // A failed query and a missing row both give an empty text. The value is copied out before
    // finish() releases the statement for the next id.
    static QString first(QSqlQuery& query, qint32 id) {
        if (!db::exec(query, {id})) return {};
        const QString value = query.next() ? query.value(0).toString() : QString();
        query.finish();
        return value;
    }

    QSqlQuery party_, direction_;
    QHash<int, QString> directions_;
};

}  // namespace

db::Result ReadDayDocuments(const QString& cn, qint32 prdId, const QDate& day,
                            QList<DayDocument>* rows) {
    QSqlQuery query;
    // The day runs from its start up to, but not including, the next day, so documents stored with
    // a time of day are included. Each movement line is a row of its own: a document with two
    // lines of the product appears twice. Documents of kind 147 are left out.
    const auto read = db::select(
        cn,
        QStringLiteral("Select SF1.SF1Id, SF2.SF2Id, SF1.DocId, SF1.DocPrefix, SF1.DocNo, "
                       "SF1.PartyId, SF2.Qty From SF1, SF2 Where SF1.SF1Id = SF2.SF1Id "
                       "AND SF2.PrdId = ? And SF1.NewId = ? And SF1.OldId = ? "
                       "AND SF1.DocDate >= ? AND SF1.DocDate < ? and SF1.DocId <> 147 "
                       "order by SF1.DocDate, SF1.SF1Id, SF2.SF2Id"),
        {prdId, ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(day),
         core::StoredDayAfter(day)},
        &query);
    if (!read) return read;
    // Created after the read has succeeded, so a failed read prepares no lookups and leaves the
    // caller's rows unchanged.
    Particulars particulars;
    while (query.next()) {
        DayDocument row;
        row.sf1Id = query.value(0).toInt();
        row.sf2Id = query.value(1).toInt();
        row.docId = query.value(2).toInt();
        row.docNo = query.value(3).toString() + QLatin1Char(' ') +
                    platform::vb::Str(query.value(4).toDouble());
        // Set before the particulars, which are chosen by this type.
        row.type = core::GetDocType(row.docId);
        row.particulars = particulars.of(row.docId, row.type, query.value(5).toInt());
        const QString quantity = core::FmtAmt(query.value(6).toDouble(), 0);
        const QString direction = particulars.direction(row.docId);
        // The side without movement shows "0". A kind that is neither "IN" nor "OUT" sets neither
        // column, though its row is still listed.
        if (direction == QLatin1String("IN")) {
            row.receipt = quantity;
            row.issue = QStringLiteral("0");
        } else if (direction == QLatin1String("OUT")) {
            row.receipt = QStringLiteral("0");
            row.issue = quantity;
        }
        // Rows are added to what the list already holds; a caller that refills it has to clear it
        // first.
        rows->append(row);
    }
    return {};
}

}  // namespace stock_info
