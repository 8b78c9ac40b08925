/*
 * Finds a row by its identifying columns, inserts it when missing, then updates its other columns
 * by key. The steps share the row's id: the lookup fills it, the insert does so when the lookup
 * leaves 0, and the update selects on it. The first failure ends the sequence and goes back to the
 * caller; no transaction is opened here.
 */
#include "core/row_writer.h"

#include <QSqlQuery>

#include "platform/db.h"

namespace core {

namespace db = platform::db;

namespace {

// Columns A and B with the separator ", " give "A = ?, B = ?". An empty list would still give " =
// ?", so at least one column is needed.
QString assignments(const QStringList& columns, const QString& separator) {
    return columns.join(QStringLiteral(" = ?") + separator) + QStringLiteral(" = ?");
}

// The key of the row, 0 when there is none.
db::Result findRow(const QString& cn, const RowKey& key, qint64* id) {
    QSqlQuery query;
    if (const db::Result failed = db::select(
            cn,
            QStringLiteral("Select %1 from %2 where %3 order by %1 limit 1")
                .arg(key.keyColumn, key.table, assignments(key.columns, QStringLiteral(" and "))),
            key.values, &query);
        !failed)
        return failed;
    *id = query.next() ? query.value(0).toLongLong() : 0;
    return {};
}

db::Result addRow(const QString& cn, const RowKey& key, qint64* id) {
    QSqlQuery query;
    const db::Result read = db::select(
        cn, QStringLiteral("Select coalesce(Max(%1), 0) + 1 from %2").arg(key.keyColumn, key.table),
        {}, &query);
    if (!read) return read;
    *id = query.next() ? query.value(0).toLongLong() : 1;
    QVariantList values = key.values;
    // The key column comes first in the insert's column list, so its value must precede the
    // identifying ones.
    values.prepend(*id);
    return db::exec(cn,
                    QStringLiteral("Insert into %1 (%2, %3) values (?%4)")
                        .arg(key.table, key.keyColumn, key.columns.join(QStringLiteral(", ")),
                             QStringLiteral(", ?").repeated(key.columns.size())),
                    values);
}

}  // namespace

db::Result WriteRowByKey(const QString& cn, const RowKey& key, const QStringList& columns,
                         const QVariantList& values) {
    qint64 id = 0;
    if (const db::Result found = findRow(cn, key, &id); !found) return found;
    if (id == 0)
        if (const db::Result added = addRow(cn, key, &id); !added) return added;
    // With nothing further to set, it is enough that the row exists.
    if (columns.isEmpty()) return {};
    return db::exec(cn,
                    QStringLiteral("Update %1 set %2 where %3 = ?")
                        .arg(key.table, assignments(columns, QStringLiteral(", ")), key.keyColumn),
                    values + QVariantList{id});
}

}  // namespace core
