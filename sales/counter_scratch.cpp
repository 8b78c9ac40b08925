#include "sales/counter_scratch.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/clock.h"
#include "platform/vb_format.h"

namespace sales {

namespace db = platform::db;

qint16 TakeTempLanId(db::Result* result) {
    qint16 taken = 0;
    const db::Result run = db::inTransaction(db::cnWork, [&]() -> db::Result {
        QSqlQuery query;
        if (db::Result read = db::select(
                db::cnWork,
                QStringLiteral("Select max(n) from (Select max(TempLanId) as n from SpDetQty union "
                               "all Select max(TempLanId) from TempLanRes) as taken"),
                {}, &query);
            !read)
            return read;
        const qint64 next = (query.next() ? query.value(0).toLongLong() : 0) + 1;
        query.finish();
        taken = static_cast<qint16>(next);
        return db::exec(db::cnWork,
                        QStringLiteral("Insert into TempLanRes (TempLanId, TakenAt) values (?, ?)"),
                        {taken, platform::vb::StoredDate(core::Today())});
    });
    db::passOn(result, run);
    return run ? taken : 0;
}

db::Result ReleaseTempLanId(qint16 tempLanId) {
    return db::inTransaction(db::cnWork, [&] {
        return db::exec(db::cnWork, QStringLiteral("Delete from TempLanRes where TempLanId = ?"),
                        {tempLanId});
    });
}

db::Result ClearPackRows(qint16 tempLanId) {
    return db::inTransaction(db::cnWork, [&] {
        return db::exec(db::cnWork, QStringLiteral("delete from SpDetQty where TempLanId = ?"),
                        {tempLanId});
    });
}

db::Result DeleteScratchReturn(qint32 rfsId) {
    return db::inTransaction(db::cnWork, [&]() -> db::Result {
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
