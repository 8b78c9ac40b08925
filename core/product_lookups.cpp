#include "core/product_lookups.h"

#include <QVariant>
#include <QVariantList>

#include "platform/statement_cache.h"

namespace core {

namespace db = platform::db;

namespace {

QVariant firstValue(const QString& sql, const QVariantList& values, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(db::cnMst), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

}  // namespace

qint32 FindProductByCode(qint16 newId, const QString& code, db::Result* result) {
    return firstValue(QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                     "upper(trim(PrdCode)) = ?"),
                      {newId, code.trimmed().toUpper()}, result)
        .toInt();
}

qint32 FindProductByName(qint16 newId, const QString& name, db::Result* result) {
    return firstValue(QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                     "upper(trim(PrdName)) = ?"),
                      {newId, name.trimmed().toUpper()}, result)
        .toInt();
}

QString ProductCode(qint32 prdId) {
    return firstValue(QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"), {prdId},
                      nullptr)
        .toString();
}

QString ProductName(qint32 prdId) {
    return firstValue(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"), {prdId},
                      nullptr)
        .toString();
}

}  // namespace core
