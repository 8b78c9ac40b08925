/*
 * Keeps the pack rows of bill lines in two SpDetQty tables, one in the work database and one in
 * the year database. PopTempQty copies a saved bill's rows into the work table; ReadPackRows,
 * ReplacePackRows and RemovePackLine work on them there; SaveDetQty copies a line's rows to the
 * year table if they still make up its quantity. Working rows are told apart by TempLanId and SrNo
 * plus either TempId or SPId. Keys are the highest key plus one, taken afresh for each insert, so
 * ordering by key gives the order of writing.
 */
#include "sales/pack_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include "sales/line_amount.h"

namespace sales {

namespace db = platform::db;

namespace {

// The condition that picks one line's working rows, with its values.
QString lineWhere(const PackLine& line, QVariantList* values) {
    // A line with a TempId is found by it alone and its spId is ignored; a line with TempId 0 is
    // found by SPId. The values are filled in the order of the placeholders, so the two must be
    // changed together.
    if (line.tempId > 0) {
        *values = {line.tempId, line.srNo, line.tempLanId};
        return QStringLiteral("TempId = ? AND SrNo = ? AND TempLanId = ?");
    }
    *values = {line.spId, line.srNo, line.tempLanId};
    return QStringLiteral("SPId = ? AND SrNo = ? AND TempLanId = ?");
}

// An empty table gives key 1. Callers ask again before each insert, because the row just inserted
// raises the maximum: after key 7 is written, the next call gives 8.
db::Result nextKey(const QString& cn, qint32* key) {
    QSqlQuery q;
    const db::Result r =
        db::select(cn, "SELECT coalesce(max(SPDetQtyId), 0) + 1 FROM SpDetQty", {}, &q);
    if (r && q.next()) *key = q.value(0).toInt();
    return r;
}

}  // namespace

// Three packs of 2.5 and one of 4 give 4 packs and a quantity of 11.5.
PackTotals TotalsOf(const QList<PackRow>& rows) {
    PackTotals t;
    for (const PackRow& r : rows) {
        t.packs += r.packs;
        t.quantity += r.packs * r.perPack;
    }
    return t;
}

// A line keeps its quantity as the text its Qty cell shows (every decimal
// a double holds to 15 digits); the packs make it up when their total reads
// the same. The last digits of a double sum (0.1 + 0.2) do not count, any
// decimal the line shows does.
bool PacksMakeUp(const QList<PackRow>& rows, double quantity) {
    // The empty check matters for a quantity of 0, which would otherwise equal the total of no
    // rows.
    return !rows.isEmpty() && PlainNumber(TotalsOf(rows).quantity) == PlainNumber(quantity);
}

QList<PackRow> ReadPackRows(const PackLine& line, db::Result* result) {
    QVariantList values;
    const QString where = lineWhere(line, &values);
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnWork, "SELECT Qty1, Qty2 FROM SpDetQty WHERE " + where + " ORDER BY SPDetQtyId",
        values, &q);
    db::passOn(result, r);
    QList<PackRow> rows;
    while (r && q.next()) rows.append({q.value(0).toDouble(), q.value(1).toDouble()});
    return rows;
}

db::Result ReplacePackRows(const PackLine& line, qint32 prdId, const QList<PackRow>& rows) {
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        QVariantList values;
        const QString where = lineWhere(line, &values);
        db::Result r = db::exec(db::cnWork, "DELETE FROM SpDetQty WHERE " + where, values);
        for (const PackRow& row : rows) {
            // The first pass checks the DELETE here, later passes the INSERT before them. With no
            // rows given, the call only clears the line.
            if (!r) return r;
            qint32 key = 0;
            r = nextKey(db::cnWork, &key);
            if (!r) return r;
            r = db::exec(db::cnWork,
                         "INSERT INTO SpDetQty (SPDetQtyId, SPDetId, Qty1, Qty2, Qty3, Qty4, Qty5, "
                         "PrdId, Extra, SPId, SrNo, TempId, TempLanId) "
                         "VALUES (?, 0, ?, ?, 0, 0, 0, ?, 1, ?, ?, ?, ?)",
                         {key, row.packs, row.perPack, prdId, line.spId, line.srNo, line.tempId,
                          line.tempLanId});
        }
        return r;
    });
}

db::Result RemovePackLine(qint16 tempLanId, qint32 spId, int row, int lastRow) {
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        // Rows are picked by SPId here, whatever their TempId, so spId must be the value that
        // ReplacePackRows stored with them.
        db::Result r = db::exec(
            db::cnWork, "DELETE FROM SpDetQty WHERE SPId = ? AND SrNo = ? AND TempLanId = ?",
            {spId, row, tempLanId});
        // Goes upwards so that each serial is free before rows move into it. Removing row 2 of 4
        // deletes 2, then moves 3 to 2 and 4 to 3; going downwards, 4 would join the rows of 3 and
        // both would end up in 2.
        for (int line = row + 1; r && line <= lastRow; ++line)
            r = db::exec(db::cnWork,
                         "UPDATE SpDetQty SET SrNo = ? WHERE SPId = ? AND SrNo = ? AND "
                         "TempLanId = ?",
                         {line - 1, spId, line, tempLanId});
        return r;
    });
}

db::Result PopTempQty(qint16 tempLanId, qint32 spId) {
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        db::Result r = db::exec(db::cnWork, "DELETE FROM SpDetQty WHERE SPId = ? AND TempLanId = ?",
                                {spId, tempLanId});
        if (!r) return r;
        QSqlQuery saved;
        r = db::select(db::cnYear,
                       "SELECT SPDetId, Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra, SPId, SrNo, "
                       "TempId FROM SpDetQty WHERE SPId = ? ORDER BY SPDetQtyId",
                       {spId}, &saved);
        while (r && saved.next()) {
            qint32 key = 0;
            r = nextKey(db::cnWork, &key);
            if (!r) break;
            QVariantList values{key};
            // The eleven selected columns stand in the order of the INSERT list between the new
            // key and TempLanId, so they are copied by position. A column added to one statement
            // must be added to the other and to this count.
            for (int col = 0; col < 11; ++col) values << saved.value(col);
            values << tempLanId;
            r = db::exec(db::cnWork,
                         "INSERT INTO SpDetQty (SPDetQtyId, SPDetId, Qty1, Qty2, Qty3, Qty4, Qty5, "
                         "PrdId, Extra, SPId, SrNo, TempId, TempLanId) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         values);
        }
        return r;
    });
}

db::Result SaveDetQty(qint16 tempLanId, bool newBill, qint32 shownSpId, qint32 spId, qint32 spDetId,
                      qint16 srNo, double quantity) {
    const PackLine line{tempLanId, srNo, static_cast<qint16>(newBill ? 1 : 0), shownSpId};
    QVariantList values;
    const QString where = lineWhere(line, &values);
    QSqlQuery work;
    db::Result r =
        db::select(db::cnWork,
                   "SELECT Qty1, Qty2, Qty3, Qty4, Qty5, PrdId, Extra FROM SpDetQty WHERE " +
                       where + " ORDER BY SPDetQtyId",
                   values, &work);
    QList<QVariantList> rows;
    QList<PackRow> packs;
    while (r && work.next()) {
        QVariantList row;
        for (int col = 0; col < 7; ++col) row << work.value(col);
        rows << row;
        packs.append({row[0].toDouble(), row[1].toDouble()});
    }
    // Rows that do not match are skipped without an error: packs of 3 by 2.5 make 7.5, so with a
    // line quantity of 8 nothing is copied and the result is still a success.
    if (!r || !PacksMakeUp(packs, quantity)) return r;
    for (const QVariantList& copied : rows) {
        qint32 key = 0;
        r = nextKey(db::cnYear, &key);
        if (!r) break;
        r = db::exec(
            db::cnYear,
            "INSERT INTO SpDetQty (SPDetQtyId, SPDetId, Qty1, Qty2, Qty3, Qty4, Qty5, "
            "PrdId, Extra, SPId, SrNo, TempId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
            QVariantList{key, spDetId} + copied + QVariantList{spId, srNo});
    }
    return r;
}

}  // namespace sales
