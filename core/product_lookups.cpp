#include "core/product_lookups.h"

#include <QVariant>
#include <QVariantList>

#include "platform/jet_functions.h"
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

// The index on upper(trim(PrdName)) finds a name that differs from the typed
// one in the case of ASCII letters only; a name whose other letters differ in
// case ("Crème", "Straße" typed as "STRASSE") is then looked for through the
// one fold of both sides, row by row.
qint32 FindProductByName(qint16 newId, const QString& name, db::Result* result) {
    db::Result read;
    const qint32 quick = firstValue(QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                                   "upper(trim(PrdName)) = upper(?)"),
                                    {newId, name.trimmed()}, &read)
                             .toInt();
    if (quick > 0 || !read) {
        db::passOn(result, read);
        return quick;
    }
    return firstValue(QStringLiteral("Select PrdId from PrdMst where NewId = ? And "
                                     "Ucase(trim(PrdName)) = ? order by PrdId limit 1"),
                      {newId, db::FoldCase(name.trimmed())}, result)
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
