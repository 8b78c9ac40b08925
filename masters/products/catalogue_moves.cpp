/*
 * Moves catalogue entries by rewriting the parent id in their rows. Each function runs its updates
 * inside db::inTransaction and returns that call's result.
 */
#include "masters/products/catalogue_moves.h"

namespace products {

namespace db = platform::db;

db::Result MoveSubGroup(qint32 prdGrpId, qint32 toPrdGrpMnId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst,
                        QStringLiteral("update PrdGrpMst set PrdGrpMnId = ? where PrdGrpId = ?"),
                        {toPrdGrpMnId, prdGrpId});
    });
}

db::Result MoveAllProducts(qint32 fromPrdGrpId, qint32 toPrdGrpId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst,
                        QStringLiteral("update PrdMst set PrdGrpId = ? where PrdGrpId = ?"),
                        {toPrdGrpId, fromPrdGrpId});
    });
}

db::Result MoveProducts(const QList<qint32>& prdIds, qint32 toPrdGrpId) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        // The first failing update ends the loop, and its result becomes the outcome of the whole
        // move. An empty list runs no update and reports success from this body.
        for (const qint32 prdId : prdIds)
            if (db::Result moved = db::exec(
                    db::cnMst, QStringLiteral("update PrdMst set PrdGrpId = ? where PrdId = ?"),
                    {toPrdGrpId, prdId});
                !moved)
                return moved;
        return {};
    });
}

}  // namespace products
