/*
 * Runs the writing statements of the save and reads single values, keys and link rows for it. Run
 * and Scalar are the base on which the key, existence and link writing functions are built. A
 * failed read looks like an empty answer to the code that gets the value, so callers must check
 * the result before acting on it.
 */
#include "sales/save_sql.h"

#include <QSqlQuery>

#include "core/context.h"
#include "platform/statement_cache.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"
#include "sales/counted_keys.h"

namespace sales::save_sql {

namespace db = platform::db;

db::Result Run(const QString& cn, const QString& sql, const QVariantList& values) {
    db::Result prepared;
    QSqlQuery* query = db::cachedStatement(cn, sql, &prepared);
    if (!query) return prepared;
    const db::Result ran = db::exec(*query, platform::StoredTexts(values));
    // The query object stays in the cache, so its cursor and locks are released here rather than
    // by its destruction.
    query->finish();
    return ran;
}

QVariant Scalar(const QString& cn, const QString& sql, const QVariantList& values,
                db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(cn, sql, values, &row);
    db::passOn(result, read);
    return row.isEmpty() ? QVariant() : row.first();
}

qint64 NextKey(const QString& cn, const QString& sql, db::Result* result) {
    const QVariant max = Scalar(cn, sql, {}, result);
    // A highest key of 41 gives 42. Max over an empty table is null and gives 1, and so does a
    // failed read.
    const qint64 next = max.isNull() ? 1 : max.toLongLong() + 1;
    KeyCount* count = KeyCount::active();
    if (!count) return next;
    // The table is the last word of "Select Max(Key) from Table".
    return count->take(sql.section(QLatin1Char(' '), -1), next);
}

qint32 GroupOfAccount(qint32 actId, db::Result* result) {
    return Scalar(QLatin1String(db::cnMst),
                  QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {actId}, result)
        .toInt();
}

Link FindLink(qint32 spId, int engnId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnYear),
        QStringLiteral("Select MdlDefMId, EngnFrTrnId from MdlsDefM where MdlId = 2 and EngnId = ? "
                       "and MdlFrTrnId = ? limit 1"),
        {engnId, spId}, &row);
    db::passOn(result, read);
    if (row.isEmpty()) return {};
    return {row[0].toLongLong(), row[1].toInt()};
}

// An id of 0 or less is answered without a query. Table and key become part of the SQL text, so
// they must be fixed names from the code.
bool RowExists(const QString& cn, const QString& table, const QString& key, qint64 id,
               db::Result* result) {
    return id > 0 && Scalar(cn, QStringLiteral("Select %1 from %2 where %1 = ?").arg(key, table),
                            {id}, result)
                         .isValid();
}

// *id goes in and comes out: 0, or a key whose row is gone, leads to a new row whose key is handed
// back.
db::Result WriteLink(const LinkRow& link, qint64* id) {
    const QString year = QLatin1String(db::cnYear);
    db::Result r;
    if (!RowExists(year, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), *id, &r)) {
        if (!r) return r;
        *id = NextKey(year, QStringLiteral("Select Max(MdlDefMId) from MdlsDefM"), &r);
        if (!r) return r;
        r = Run(year, QStringLiteral("Insert into MdlsDefM (MdlDefMId) values (?)"), {*id});
        if (!r) return r;
    }
    const QString date = platform::vb::StoredDate(link.date);
    // New and existing rows share this update; the one date fills both ends of the period, and the
    // one target both EngnFrTrnId and EngnToTrnId.
    return Run(
        year,
        QStringLiteral("Update MdlsDefM set MdlId = 2, MdlEntType = '1', MdlFrDate = ?, "
                       "MdlToDate = ?, MdlFrTrnId = ?, MdlToTrnId = ?, EngnId = ?, EngnDat = "
                       "?, EngnEntType = '1', EngnFrTrnId = ?, EngnToTrnId = ? where "
                       "MdlDefMId = ?"),
        {date, date, link.frTrnId, link.toTrnId, link.engnId, core::ctx().strEngnDat, link.target,
         link.target, *id});
}

}  // namespace sales::save_sql
