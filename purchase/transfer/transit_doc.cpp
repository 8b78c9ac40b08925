/*
 * Lists the stock transfers waiting in the year database and reads a chosen one into purchase
 * lines. LoadTransitDoc reads the SP header and branches on its type: a transfer goes through
 * mappedLines, which swaps each SPDet row's product and unit for local ones with MapWorldLine, and
 * other types go to LoadSavedDoc. Mapping can add units and products to the masters, so loading a
 * transfer may write as well as read. A failed lookup does not stop the loops; the first failure
 * is kept for the caller.
 */
#include "purchase/transfer/transit_doc.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/context.h"
#include "platform/statement_cache.h"
#include "purchase/transfer/master_rows.h"
#include "purchase/transfer/world_mapping.h"

namespace purchase {

namespace db = platform::db;

namespace {

// A later failure does not overwrite an earlier one, so the caller sees the first cause. A null
// target is allowed and simply drops the failure.
void keepFirst(db::Result* to, const db::Result& run) {
    if (to && to->ok() && !run) *to = run;
}

// The masters' texts of a mapped line: product code and name, unit.
struct LineNames {
    QString code, name, unit;
};

LineNames namesOf(const WorldLine& mapped, db::Result* result) {
    const QString mst = QLatin1String(db::cnMst);
    LineNames names;
    QVariantList row;
    db::Result read = db::selectFirstRow(
        mst, QStringLiteral("Select PrdCode, PrdName from PrdMst where PrdId = ?"), {mapped.prdId},
        &row);
    keepFirst(result, read);
    // Code and name are filled only when the product row was found; otherwise both stay empty.
    if (row.size() == 2) {
        names.code = row[0].toString();
        names.name = row[1].toString();
    }
    read = db::selectFirstRow(mst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                              {mapped.unitId}, &row);
    keepFirst(result, read);
    if (!row.isEmpty()) names.unit = row[0].toString();
    return names;
}

QList<PurLine> mappedLines(qint32 spId, qint16 locId, int codeStyle, db::Result* result) {
    QList<PurLine> lines;
    QSqlQuery q;
    const db::Result read =
        db::select(QLatin1String(db::cnYear),
                   QStringLiteral("Select * from SPDet where SPId = ? order by SrNo"), {spId}, &q);
    keepFirst(result, read);
    // The rows are all taken out and the query is finished before mapping starts, because mapping
    // runs queries and inserts of its own.
    QList<QSqlRecord> rows;
    while (read && q.next()) rows << q.record();
    q.finish();
    for (const QSqlRecord& det : rows) {
        db::Result mapping;
        const WorldLine mapped =
            MapWorldLine(det.value(QStringLiteral("PrdId")).toInt(),
                         det.value(QStringLiteral("UnitId")).toInt(), locId, &mapping);
        keepFirst(result, mapping);
        const LineNames names = namesOf(mapped, result);
        PurLine line = LineOfSavedRow(det, codeStyle, names.code, names.name, names.unit);
        // The saved row holds the sender's ids, so the local ones must replace them once the line
        // is built: a sender's product 57 mapped to 812 leaves 812 in kPrdId.
        line.set(kPrdId, QString::number(mapped.prdId));
        line.set(kUnitId, QString::number(mapped.unitId));
        lines << line;
    }
    return lines;
}

}  // namespace

QList<TransitEntry> TransitDocuments(db::Result* result) {
    QList<TransitEntry> entries;
    const core::WorkingContext& c = core::ctx();
    QSqlQuery q;
    const db::Result read = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("select SPId, LocIdS, DocDate, DocId from SP where NewId = ? and OldId = ? "
                       "and DocId in (230)"),
        {c.intNewId, c.intOldId}, &q);
    keepFirst(result, read);
    while (read && q.next()) {
        TransitEntry entry;
        entry.spId = q.value(0).toInt();
        db::Result look;
        entry.locationName = FindText(QLatin1String(db::cnMst),
                                      QStringLiteral("Select LocName from LocMst where LocId = ?"),
                                      {q.value(1).toInt()}, &look);
        keepFirst(result, look);
        // Only the first ten characters are parsed, so 2024-03-05T00:00:00 becomes 05-Mar-2024.
        // The C locale keeps the month names English on every machine.
        const QDate date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        entry.dateTime = QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
        entry.docName = FindText(QLatin1String(db::cnDef),
                                 QStringLiteral("Select DocName from DocIdDef where DocId = ?"),
                                 {q.value(3)}, &look);
        keepFirst(result, look);
        entries << entry;
    }
    return entries;
}

qint16 TransitDocId(qint32 spId, db::Result* result) {
    db::Result read;
    const auto docId = static_cast<qint16>(
        FindId(QLatin1String(db::cnYear), QStringLiteral("Select DocId from SP where SPid = ?"),
               {spId}, &read));
    db::passOn(result, read);
    return docId;
}

SavedDoc LoadTransitDoc(qint32 spId, int codeStyle, db::Result* result) {
    QSqlQuery head;
    const db::Result read =
        db::select(QLatin1String(db::cnYear), QStringLiteral("Select * from SP where SPId = ?"),
                   {spId}, &head);
    keepFirst(result, read);
    if (!read || !head.next()) return {};
    const QSqlRecord sp = head.record();
    head.finish();
    if (sp.value(QStringLiteral("DocId")).toInt() != kTransitDocId)
        return LoadSavedDoc(spId, codeStyle, result);
    SavedDoc doc;
    doc.sp = sp;
    // The header's LocId says whose copied masters the line ids belong to, since the same id can
    // mean different products at two locations.
    doc.lines = mappedLines(spId, static_cast<qint16>(sp.value(QStringLiteral("LocId")).toInt()),
                            codeStyle, result);
    // A transfer without lines counts as not found, even though its header is already in sp.
    doc.found = !doc.lines.isEmpty();
    return doc;
}

}  // namespace purchase
