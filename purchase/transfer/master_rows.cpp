/*
 * Small database steps shared by the code that matches and adds masters. Look-ups go through
 * firstValue, which turns a missing row or a failure into an empty value, read as 0 or empty text
 * by the callers. Only *result tells the two apart.
 */
#include "purchase/transfer/master_rows.h"

#include <QStringList>

#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace purchase {

namespace db = platform::db;

namespace {

QVariant firstValue(const QString& cn, const QString& sql, const QVariantList& values,
                    db::Result* result) {
    QVariantList row;
    *result = db::selectFirstRow(cn, sql, values, &row);
    return *result && !row.isEmpty() ? row.first() : QVariant();
}

}  // namespace

qint64 FindId(const QString& cn, const QString& sql, const QVariantList& values,
              db::Result* result) {
    return firstValue(cn, sql, values, result).toLongLong();
}

QString FindText(const QString& cn, const QString& sql, const QVariantList& values,
                 db::Result* result) {
    return firstValue(cn, sql, values, result).toString();
}

qint64 NextKey(const QString& cn, const QString& maxSql, db::Result* result) {
    // After a failed query this gives 1, so *result must be checked before the key is used.
    return FindId(cn, maxSql, {}, result) + 1;
}

db::Result InsertRow(const QString& cn, const QString& table, const MasterColumns& columns) {
    QStringList names;
    QVariantList values;
    for (const auto& column : columns) {
        names << column.first;
        values << column.second;
    }
    // Columns A and B give "(A, B) values (?, ?)". Names go into the text itself; only the values
    // are bound.
    const QString sql =
        QStringLiteral("Insert into %1 (%2) values (%3)")
            .arg(table, names.join(QStringLiteral(", ")),
                 QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    return db::exec(cn, sql, values);
}

QString NameKey(const QString& name) {
    // Only leading blanks go; blanks inside or after the name still count.
    qsizetype start = 0;
    while (start < name.size() && name.at(start) == QLatin1Char(' ')) ++start;
    return db::FoldCase(name.mid(start));
}

}  // namespace purchase
