#include "sales/save_sql.h"

#include <QSqlQuery>

#include "platform/statement_cache.h"

namespace sales::save_sql {

namespace db = platform::db;

db::Result Run(const QString& cn, const QString& sql, const QVariantList& values) {
    db::Result prepared;
    QSqlQuery* query = db::cachedStatement(cn, sql, &prepared);
    if (!query) return prepared;
    const db::Result ran = db::exec(*query, values);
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
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

qint32 GroupOfAccount(qint32 actId, db::Result* result) {
    return Scalar(QLatin1String(db::cnMst),
                  QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {actId}, result)
        .toInt();
}

}  // namespace sales::save_sql
