/*
 * Replaces or clears the whole content of TempTbl in the work database. Both entry points run in a
 * transaction, and ReplaceTempTbl empties the table before it numbers and inserts the new rows.
 */
#include "reports/stock/temp_tbl_rows.h"

#include <QSqlQuery>

namespace reports::stock {

namespace db = platform::db;

namespace {

// The coalesce turns the Null that max gives on an empty table into 0.
db::Result LargestTempId(qint32* largest) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnWork, QStringLiteral("Select coalesce(max(TempId), 0) from TempTbl"), {}, &query);
        !read)
        return read;
    *largest = query.next() ? query.value(0).toInt() : 0;
    return {};
}

db::Result WriteRows(const std::vector<TempTblRow>& rows) {
    if (db::Result emptied = db::exec(db::cnWork, QStringLiteral("Delete from TempTbl")); !emptied)
        return emptied;
    qint32 tempId = 0;
    // Read after the delete, so the table is empty by now and the new rows are numbered from 1.
    if (db::Result read = LargestTempId(&tempId); !read) return read;
    db::RowStatement insert(db::cnWork,
                            QStringLiteral("Insert into TempTbl (TempId, PrdEntId, PrdId, BalQty, "
                                           "PurRate, SalRate, MRPRate, RetlCode) values (?, 0, ?, "
                                           "?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    // The key is raised before each insert: three rows get 1, 2 and 3.
    for (const TempTblRow& r : rows)
        if (db::Result added = insert.run(
                {++tempId, r.prdId, r.balQty, r.purRate, r.salRate, r.mrpRate, r.retlCode});
            !added)
            return added;
    return {};
}

}  // namespace

// An empty list of rows leaves the table empty.
db::Result ReplaceTempTbl(const std::vector<TempTblRow>& rows) {
    return db::inTransaction(db::cnWork, [&] { return WriteRows(rows); });
}

db::Result ClearTempTbl() {
    return db::inTransaction(
        db::cnWork, [] { return db::exec(db::cnWork, QStringLiteral("Delete from TempTbl")); });
}

}  // namespace reports::stock
