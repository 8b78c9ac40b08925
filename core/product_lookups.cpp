/*
 * Resolves typed text to a product id, and an id back to its code or name, through one helper that
 * reads the first column of the first row. The typed searches hand db::LookUpFolded a callback
 * that builds and runs the select for a given match.
 */
#include "core/product_lookups.h"

#include <QVariant>
#include <QVariantList>

#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace core {

namespace db = platform::db;

namespace {

// Shows no box: a failed read, like a missing row, gives an invalid QVariant, which the callers
// turn into 0 or empty text.
QVariant firstValue(const QString& sql, const QVariantList& values, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(db::cnMst), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? row.first() : QVariant();
}

// The company's first product whose column (PrdCode or PrdName, each with
// an index of upper(trim(...))) meets the typed text in the one fold.
qint32 findProductBy(const QString& column, qint16 newId, const QString& typed,
                     db::Result* result) {
    const QString sql =
        QStringLiteral("Select PrdId from PrdMst where NewId = ? And %1 order by PrdId limit 1");
    // The condition fills %1 in the text, while its values follow newId in the bound list, the
    // order in which the placeholders stand.
    return db::LookUpFolded(column, typed, [&](const db::FoldedMatch& match) {
        return firstValue(sql.arg(match.condition), QVariantList{newId} + match.values, result)
            .toInt();
    });
}

}  // namespace

qint32 FindProductByCode(qint16 newId, const QString& code, db::Result* result) {
    return findProductBy(QStringLiteral("PrdCode"), newId, code, result);
}

qint32 FindProductByName(qint16 newId, const QString& name, db::Result* result) {
    return findProductBy(QStringLiteral("PrdName"), newId, name, result);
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
