#pragma once
// The products and units of a document that another location sent: its
// lines carry that location's ids, and the copies of that location's masters
// (PrdMstOL1, PrdGrpMstOL, PrdGrpMnOL, PrdMst1OL to PrdMst5OL, UnitMstOL,
// told apart by LocId) give their names. A product or unit known here under
// the same name (any case) is taken; a missing one is copied into this
// location's masters with this location's ids and the other location's id
// kept beside them.

#include <QString>

#include "platform/db.h"

namespace purchase {

// This location's product of the other location's product id; 0 when the
// copy names none or no product here has its name. A failed look-up shows
// its box and gives 0.
qint32 GetWorldPrd(const QString& cn, qint32 prdIdOL, qint16 locId, qint16 newId);
// This location's unit of the other location's unit id; 0 when none.
qint32 GetWorldUnit(const QString& cn, qint32 unitIdOL, qint16 locId, qint16 newId);

// Copies the other location's product, with its main group, group and name
// parts where this location lacks them, in one transaction; the product's
// unit here is given. The new PrdId, or 0 when the copy has no such product
// or the copy failed (*result tells).
qint32 AddWorldPrd(const QString& cn, qint32 prdIdOL, qint16 locId, qint16 newId, qint32 unitId,
                   platform::db::Result* result);
// Copies a main group, a group (under the main group given) and a name part
// n of the other location by the copy's own key; 0 when the copy has none.
// They write inside the caller's transaction.
qint32 AddWorldMnGrp(const QString& cn, qint32 key, qint16 newId, platform::db::Result* result);
qint32 AddWorldGrp(const QString& cn, qint32 key, qint32 mainGroupId, qint16 newId,
                   platform::db::Result* result);
qint32 AddWorldPrdName(const QString& cn, qint32 pieceId, int n, qint16 locId, qint16 newId,
                       platform::db::Result* result);

// This location's product and unit of a line of the other location: found
// by name, else created. A failed copy leaves the product 0 (*result tells).
struct WorldLine {
    qint32 prdId = 0;
    qint32 unitId = 0;
};
WorldLine MapWorldLine(qint32 prdIdOL, qint32 unitIdOL, qint16 locId, platform::db::Result* result);

}  // namespace purchase
