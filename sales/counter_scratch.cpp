/*
 * Deletes the temporary rows of a bill by their key, each function in one transaction on the
 * database that holds them.
 */
#include "sales/counter_scratch.h"

#include <QSqlQuery>
#include <QVariant>

namespace sales {

namespace db = platform::db;

db::Result ClearPackRows(qint16 tempLanId) {
    return db::inTransaction(db::cnWork, [&] {
        return db::exec(db::cnWork, QStringLiteral("delete from SpDetQty where TempLanId = ?"),
                        {tempLanId});
    });
}

db::Result DeleteScratchReturn(qint32 rfsId) {
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
        // Both tables are cleared in one transaction: a failure on SPT returns before SPDetT is
        // touched, and a failure on SPDetT undoes the first delete.
        if (db::Result r =
                db::exec(db::cnWork, QStringLiteral("Delete from SPT where SPId = ?"), {rfsId});
            !r)
            return r;
        return db::exec(db::cnWork, QStringLiteral("Delete from SPDetT where SPId = ?"), {rfsId});
    });
}

db::Result DeletePrescription(qint32 optiId) {
    return db::inTransaction(db::cnCnt, [&] {
        return db::exec(db::cnCnt, QStringLiteral("Delete from CNTOpti where CNTOptiId = ?"),
                        {optiId});
    });
}

}  // namespace sales
