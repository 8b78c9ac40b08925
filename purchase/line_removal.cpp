/*
 * Closes the gap in SPDetExt after a grid line is removed, returning the first failure from inside
 * the transaction.
 */
#include "purchase/line_removal.h"

#include <QSqlQuery>

namespace purchase {

namespace db = platform::db;

db::Result MoveScratchRowsUp(qint32 spId, qint16 tempLanId, int row, int lastRow) {
    const QString work = QLatin1String(db::cnWork);
    return db::inTransaction(work, [&]() -> db::Result {
        if (const db::Result gone = db::exec(work,
                                             QStringLiteral("Delete from SPDetExt where SPId = ? "
                                                            "and SPDetId = ? and TempLanId = ?"),
                                             {spId, row, tempLanId});
            !gone)
            return gone;
        QSqlQuery move = db::prepare(work, QStringLiteral("Update SPDetExt set SPDetId = ? where "
                                                          "SPId = ? and TempLanId = ? and "
                                                          "SPDetId = ?"));
        if (const db::Result ready = db::preparedResult(work, move); !ready) return ready;
        // Going upwards keeps the target number free: with row 3 of 5, 4 becomes 3, then 5 becomes
        // 4. The reverse order would mix the rows of 5 with those of 4. When the last line is
        // removed, nothing moves.
        for (int r = row; r < lastRow; ++r)
            if (const db::Result moved = db::exec(move, {r, spId, tempLanId, r + 1}); !moved)
                return moved;
        return {};
    });
}

}  // namespace purchase
