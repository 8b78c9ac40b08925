/*
 * Replaces or empties the rows of TmpPurRate in the work database, with either change made inside
 * a transaction. The first statement that fails ends the work, and its Result goes back to the
 * caller.
 */
#include "reports/stock/pur_rate_rows.h"

#include <QSqlQuery>

#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

db::Result LargestId(qint32* largest) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnWork, QStringLiteral("Select coalesce(max(TmpPurRateId), 0) from TmpPurRate"), {},
            &query);
        !read)
        return read;
    *largest = query.next() ? query.value(0).toInt() : 0;
    return {};
}

// Deletes before it inserts, so it must run inside the transaction of ReplacePurRateRows;
// otherwise a failure midway would leave the table empty or half filled.
db::Result WriteRows(const std::vector<PurRateRow>& rows) {
    if (db::Result emptied = db::exec(db::cnWork, QStringLiteral("Delete from TmpPurRate"));
        !emptied)
        return emptied;
    // Read after the delete, when the table is empty and the largest id is 0, so three rows get
    // the keys 1, 2 and 3.
    qint32 id = 0;
    if (db::Result read = LargestId(&id); !read) return read;
    db::RowStatement insert(
        db::cnWork,
        QStringLiteral("Insert into TmpPurRate (TmpPurRateId, DocDate, DocNo, PrdId, Product, "
                       "PurRate, FinalRate, MRP, SaleRateA, SaleRateB, SaleRateC, SaleRateD, "
                       "SaleRateE) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    // The values are bound by position and must keep the order of the column list above.
    for (const PurRateRow& r : rows)
        if (db::Result added =
                insert.run({++id, platform::vb::StoredDate(r.docDate), r.docNo, r.prdId, r.product,
                            r.purRate, r.finalRate, r.mrp, r.saleRateA, r.saleRateB, r.saleRateC,
                            r.saleRateD, r.saleRateE});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ReplacePurRateRows(const std::vector<PurRateRow>& rows) {
    return db::inTransaction(db::cnWork, [&] { return WriteRows(rows); });
}

db::Result ClearPurRateRows() {
    return db::inTransaction(
        db::cnWork, [] { return db::exec(db::cnWork, QStringLiteral("Delete from TmpPurRate")); });
}

}  // namespace reports::stock
