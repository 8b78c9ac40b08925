/*
 * Finds the highest row number in use in a work table, so that a caller can number its new rows
 * from there.
 */
#include "reports/stock/run_writer.h"

#include <QSqlQuery>

namespace reports::stock {

namespace db = platform::db;

db::Result LastTempId(const QString& table, qint32* tempId) {
    QSqlQuery last;
    if (db::Result read = db::select(
            db::cnWork, QStringLiteral("Select coalesce(Max(TempId), 0) from ") + table, {}, &last);
        !read)
        return read;
    *tempId = last.next() ? last.value(0).toInt() : 0;
    return {};
}

}  // namespace reports::stock
