/*
 * Keeps CDMst, the table of retail codes on the cnCD connection, in line with the product master
 * and the year's purchase lines. Rebuilding reduces the purchase lines to the latest one per code,
 * matches these to the existing rows by a trimmed, upper-cased key, and inserts or updates rows
 * from them. The other entry points delete rows whose product name is not in the master, delete
 * repeated rows, and strip blanks from stored codes. Data is read into memory first where names or
 * codes must be matched across connections, and writes run inside transactions. Failures come back
 * as a db::Result, with an empty one meaning success.
 */
#include "utilities/retail_code_repair.h"
#include "platform/jet_functions.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

namespace utilities {

namespace db = platform::db;

namespace {

// Strips only the blank character, unlike QString::trimmed(), which would also take tabs and line
// breaks. For "  AB " the loops stop at from = 2 and to = 4, giving "AB"; a text of blanks only
// makes from meet to and gives an empty string.
QString trimBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

// Trim and UCase as the product look-ups compare names: blanks only.
QString nameKey(const QString& name) {
    return db::FoldCase(trimBlanks(name));
}

// A code with stray blanks around it is the same code: the trim at the end
// of the update makes it so, and a second row for it would be a duplicate.
QString codeKey(const QString& code) {
    return trimBlanks(code).toUpper();
}

db::Result readProductNames(qint16 newId, QSet<QString>* names) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst, QStringLiteral("Select PrdName from PrdMst where NewId = ?"), {newId}, &query);
    if (!read) return read;
    while (query.next()) names->insert(nameKey(query.value(0).toString()));
    return {};
}

// The statement must give the id as its first column and the name as its second, since the columns
// are read by position.
db::Result readIdNames(const QString& sql, QHash<qint64, QString>* names) {
    QSqlQuery query;
    const db::Result read = db::select(db::cnMst, sql, {}, &query);
    if (!read) return read;
    while (query.next()) names->insert(query.value(0).toLongLong(), query.value(1).toString());
    return {};
}

// One purchase line as the code row takes it.
struct PurchaseLine {
    QString code;
    QVariantList values;  // DocDate .. TaxRate in the order of kCodeColumns
    QString date;
};

// These 17 columns, PurchaseLine::values and the update's set list must keep the same order,
// because values are bound by position. The values start with NewId and DocId, ahead of DocDate.
// The update spells the columns out itself, so a change here has to be repeated there.
const char kCodeColumns[] =
    "NewId, DocId, DocDate, DocPref, DocNo, PrdId, PrdName, RetlCode, UnitId, UnitName, PurRate, "
    "MRPRate, SalRate, WSQty, WSRate, TaxType, TaxRate";

// Fills latest with one line per code key and adds to coded the number of lines read whose code is
// not null, repeats included. Product and unit names come from the master connection and are
// joined in memory, as the purchase lines are read through another connection.
db::Result readLatestLines(qint16 newId, QList<PurchaseLine>* latest, int* coded) {
    QHash<qint64, QString> products;
    QHash<qint64, QString> units;
    if (const db::Result read =
            readIdNames(QStringLiteral("Select PrdId, PrdName from PrdMst"), &products);
        !read)
        return read;
    if (const db::Result read =
            readIdNames(QStringLiteral("Select UnitId, UnitSName from UnitMst"), &units);
        !read)
        return read;
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select distinct SPDet.RetlCode, SP.DocDate, SP.DocPref, SP.DocNo, "
                       "SPDet.PrdId, SPDet.UnitId, SPDet.Rate, SPDet.MRPRate, SPDet.SalesRate, "
                       "SPDet.Qty4, SPDet.WSRate, SPDet.TaxType, SPDet.STRate from SP, SPDet "
                       "where SP.SPId = SPDet.SPId and SP.NewId = ? and SP.DocId = 134 order by "
                       "SP.DocDate, SP.DocNo"),
        {newId}, &query);
    if (!read) return read;
    // Maps a code key to its position in latest, so a later line can replace an earlier one in
    // place.
    QHash<QString, qsizetype> byCode;
    while (query.next()) {
        PurchaseLine line;
        line.code = query.value(0).toString();
        if (!query.value(0).isNull()) ++*coded;
        line.date = query.value(1).toString().left(10);
        const qint64 prdId = query.value(4).toLongLong();
        const qint64 unitId = query.value(5).toLongLong();
        // An id missing from the master gives an empty name, and the line is still kept.
        // CleanCDMst treats a row with an empty product name as an orphan.
        line.values = {newId,
                       134,
                       query.value(1),
                       query.value(2).toString(),
                       query.value(3),
                       query.value(4),
                       products.value(prdId),
                       line.code,
                       query.value(5),
                       units.value(unitId),
                       query.value(6),
                       query.value(7),
                       query.value(8),
                       query.value(9),
                       query.value(10),
                       query.value(11).toString().left(2),
                       query.value(12)};
        // Lines come by date: the one met last is the code's latest.
        const QString key = codeKey(line.code);
        // Depends on the query's order by DocDate, then DocNo. If "ab1" is met on an early date
        // and "AB1 " on a later one, both have the key "AB1" and the second overwrites the first;
        // on equal dates the higher DocNo wins. Lines without a code share the empty key, so one
        // of them at most remains.
        if (const auto found = byCode.constFind(key); found != byCode.constEnd())
            (*latest)[*found] = line;
        else {
            byCode.insert(key, latest->size());
            latest->append(line);
        }
    }
    return {};
}

struct CodeRow {
    qint64 id = 0;
    QString date;
};

// Where several rows share a key, the one with the lowest CDId is taken, because rows come in CDId
// order and later ones are passed over. RemoveDupRetlCodes also keeps the lowest CDId.
db::Result readCodeRows(qint16 newId, QHash<QString, CodeRow>* rows) {
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnCD,
                   QStringLiteral("Select CDId, RetlCode, DocDate from CDMst where NewId = ? order "
                                  "by CDId"),
                   {newId}, &query);
    if (!read) return read;
    while (query.next()) {
        const QString key = codeKey(query.value(1).toString());
        if (!rows->contains(key))
            rows->insert(key, {query.value(0).toLongLong(), query.value(2).toString().left(10)});
    }
    return {};
}

// Must run inside a transaction on cnCD, as RebuildCDMst does, so that the rows are written as one
// unit. It stops at the first statement that fails.
db::Result writeLatestLines(const QList<PurchaseLine>& lines, const QHash<QString, CodeRow>& rows,
                            int total, const core::RowProgress& progress) {
    // The new CDId is one above the highest in the whole table, whatever the NewId, and is worked
    // out again for each insert, so rows added earlier in the loop are counted.
    QSqlQuery insert = db::prepare(
        db::cnCD, QStringLiteral("Insert into CDMst (CDId, %1) values ((Select coalesce(max(CDId), "
                                 "0) + 1 from CDMst), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?)")
                      .arg(QLatin1String(kCodeColumns)));
    QSqlQuery update = db::prepare(
        db::cnCD, QStringLiteral(
                      "Update CDMst set NewId = ?, DocId = ?, DocDate = ?, DocPref = ?, DocNo = ?, "
                      "PrdId = ?, PrdName = ?, RetlCode = ?, UnitId = ?, UnitName = ?, PurRate = "
                      "?, MRPRate = ?, SalRate = ?, WSQty = ?, WSRate = ?, TaxType = ?, TaxRate = "
                      "? where CDId = ?"));
    int done = 0;
    for (const PurchaseLine& line : lines) {
        core::ReportProgress(progress, qMin(++done, total), total);
        const auto found = rows.constFind(codeKey(line.code));
        db::Result written;
        // A code with no row is inserted. An existing row is overwritten only by a line of the
        // same or a later date, so a repeated run refreshes it; a row that has no date or a newer
        // one stays untouched, and written keeps its success value. The dates are compared as text
        // of ten characters, which follows time only when the year comes first.
        if (found == rows.constEnd())
            written = db::exec(insert, line.values);
        else if (!found->date.isEmpty() && line.date >= found->date)
            written = db::exec(update, QVariantList(line.values) << found->id);
        if (!written) return written;
    }
    return {};
}

}  // namespace

db::Result CleanCDMst(qint16 newId) {
    QSet<QString> names;
    if (const db::Result read = readProductNames(newId, &names); !read) return read;
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnCD, QStringLiteral("Select CDId, PrdName from CDMst"), {}, &query);
        !read)
        return read;
    QVariantList orphans;
    while (query.next()) {
        const QString key = nameKey(query.value(1).toString());
        if (key.isEmpty() || !names.contains(key)) orphans << query.value(0);
    }
    // Ends the select before the deletes begin, so that no open read on CDMst remains on the same
    // connection.
    query.finish();
    if (orphans.isEmpty()) return {};
    return db::inTransaction(db::cnCD, [&]() -> db::Result {
        QSqlQuery remove =
            db::prepare(db::cnCD, QStringLiteral("Delete from CDMst where CDId = ?"));
        for (const QVariant& id : orphans)
            if (const db::Result removed = db::exec(remove, {id}); !removed) return removed;
        return {};
    });
}

db::Result RebuildCDMst(qint16 newId, const core::RowProgress& progress) {
    QList<PurchaseLine> lines;
    int coded = 0;
    if (const db::Result read = readLatestLines(newId, &lines, &coded); !read) return read;
    if (lines.isEmpty()) return {};
    QHash<QString, CodeRow> rows;
    if (const db::Result read = readCodeRows(newId, &rows); !read) return read;
    // The extra one leaves room for the single entry that lines with a null code can add, so the
    // count of lines written cannot pass the total.
    const int total = coded + 1;
    core::ReportProgress(progress, 0, total);
    // Both reads are finished before the transaction opens, so it covers only the writes.
    return db::inTransaction(db::cnCD,
                             [&]() { return writeLatestLines(lines, rows, total, progress); });
}

db::Result RemoveDupRetlCodes(qint16 newId, const core::RowProgress& progress) {
    return db::inTransaction(db::cnCD, [&]() -> db::Result {
        // A row goes when another with a lower CDId agrees in all the compared columns: of equal
        // rows 5, 9 and 12, rows 9 and 12 are deleted and 5 stays. A null in a compared column
        // never counts as equal, so such rows are kept.
        const db::Result removed = db::exec(
            db::cnCD,
            QStringLiteral("Delete from CDMst where NewId = ? and DocId = 134 and exists (Select "
                           "1 from CDMst k where k.NewId = CDMst.NewId and k.DocId = 134 and "
                           "k.CDId < CDMst.CDId and k.DocPref = CDMst.DocPref and k.DocNo = "
                           "CDMst.DocNo and k.RetlCode = CDMst.RetlCode and k.PrdId = "
                           "CDMst.PrdId and k.MRPRate = CDMst.MRPRate and k.SalRate = "
                           "CDMst.SalRate)"),
            {newId});
        core::ReportProgress(progress, 1, 1);
        return removed;
    });
}

// The two tables are on different connections and are trimmed in separate transactions. If the
// second fails, the trimmed codes in CDMst remain; if the first fails, SPDet is not touched.
db::Result TrimRetlCodes(qint16 newId, const core::RowProgress& progress) {
    if (const db::Result trimmed = db::inTransaction(
            db::cnCD,
            [&]() {
                // The where clause limits the write to rows that would change, and it also passes
                // over null codes, since comparing null is never true.
                return db::exec(
                    db::cnCD,
                    QStringLiteral("Update CDMst set RetlCode = trim(RetlCode, ' ') where "
                                   "NewId = ? and RetlCode <> trim(RetlCode, ' ')"),
                    {newId});
            });
        !trimmed)
        return trimmed;
    core::ReportProgress(progress, 1, 2);
    const db::Result trimmed = db::inTransaction(db::cnYear, [&]() {
        return db::exec(db::cnYear,
                        QStringLiteral("Update SPDet set RetlCode = trim(RetlCode, ' ') where "
                                       "RetlCode <> trim(RetlCode, ' ')"));
    });
    core::ReportProgress(progress, 2, 2);
    return trimmed;
}

}  // namespace utilities
