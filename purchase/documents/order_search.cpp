/*
 * Finds the orders that no document with the same newId and oldId names in DCGRN. A one-row probe
 * comes first, so the caller can tell a year without orders from one whose orders are all used.
 * One query then reads the unused orders, and a look-up in the masters adds the party's name to
 * each.
 */
#include "purchase/documents/order_search.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "platform/statement_cache.h"
#include "purchase/documents/po_store.h"

namespace purchase::documents::po {

namespace db = platform::db;

OpenOrders FindOpenOrders(qint16 newId, qint16 oldId, db::Result* result) {
    OpenOrders found;
    QVariantList any;
    db::Result read = db::selectFirstRow(
        QLatin1String(db::cnYear),
        QStringLiteral("Select SPId from SP where DocId = ? and NewId = ? and OldId = ? limit 1"),
        {kOrderDocId, newId, oldId}, &any);
    if (result) *result = read;
    if (!read || any.isEmpty()) return found;
    found.anyOrder = true;
    // The orders used are read once, as one list, not asked after per order.
    QSqlQuery q;
    // The DCGRN > 0 test also keeps nulls out of the list; a single null there would make "not in"
    // unknown for every unused order and empty the result.
    read = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select SPId, DocPref, DocNo, DocDate, Act1Id from SP "
                       "where DocId = ? and NewId = ? and OldId = ? and SPId not in "
                       "(Select DCGRN from SP where NewId = ? and OldId = ? and DCGRN > 0) "
                       "order by SPId"),
        {kOrderDocId, newId, oldId, newId, oldId}, &q);
    if (result) *result = read;
    while (read && q.next()) {
        OpenOrder o;
        o.spId = q.value(0).toInt();
        o.docNo = q.value(1).toString() + q.value(2).toString();
        // Ten characters drop a stored time: "2024-04-05 00:00:00" gives 05/Apr/2024.
        o.docDate = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate)
                        .toString(QStringLiteral("dd/MMM/yyyy"));
        QVariantList name;
        const db::Result named = db::selectFirstRow(
            QLatin1String(db::cnMst), QStringLiteral("Select ActName from ActMst where ActId = ?"),
            {q.value(4)}, &name);
        // A failed name read keeps the order, with a blank party.
        if (result && result->ok() && !named) *result = named;
        if (named && !name.isEmpty()) o.partyName = name.first().toString();
        found.orders << o;
    }
    return found;
}

}  // namespace purchase::documents::po
