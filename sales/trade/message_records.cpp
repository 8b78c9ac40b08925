/*
 * Reads, numbers, saves and deletes the rows of MsgMst over the masters connection. Both readers
 * build their MessageRow with rowOf, so their selects must name the same three columns in the same
 * order. SaveMessage chooses between update and insert by the row's id, and gets a new id from
 * NextMessageIdAfter inside its transaction.
 */
#include "sales/trade/message_records.h"

#include <QSqlQuery>

#include "core/query_helpers.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

constexpr qint32 kLastReserved = 10;

MessageRow rowOf(const QSqlQuery& query) {
    return {static_cast<qint32>(core::NumVal(query.value(0))),
            static_cast<qint16>(core::NumVal(query.value(1))), core::TextVal(query.value(2))};
}

}  // namespace

db::Result ListMessages(qint16 newId, QList<MessageRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral(
                "select MsgMstId, DocId, Msg from MsgMst where NewId = ? order by MsgMstId"),
            {newId}, &query);
        !read)
        return read;
    while (query.next()) rows->append(rowOf(query));
    return {};
}

db::Result ReadMessage(qint32 msgMstId, MessageRow* row, bool* found) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("select MsgMstId, DocId, Msg from MsgMst where MsgMstId = ?"),
            {msgMstId}, &query);
        !read)
        return read;
    *found = query.next();
    // When there is no such row, *row stays as the caller passed it and the result is still a
    // success, so a caller has to look at *found as well.
    if (*found) *row = rowOf(query);
    return {};
}

QString MessageDocumentName(qint16 docId) {
    if (docId == 134) return QStringLiteral("Purchase");
    if (docId == 135) return QStringLiteral("Sales");
    return {};
}

// There is no lower bound: 0 and negative ids count as reserved too.
bool IsReservedMessage(qint32 msgMstId) {
    return msgMstId <= kLastReserved;
}

qint32 NextMessageIdAfter(qint32 highest) {
    // A highest id of 9 would give 10 and is moved on to 11, while 3 gives 4 and 10 gives 11.
    const qint32 next = highest + 1;
    return next == kLastReserved ? kLastReserved + 1 : next;
}

db::Result SaveMessage(MessageRow& row, qint16 newId) {
    // The id is worked out in a copy, so a failed save leaves row.msgMstId at 0 for a new message
    // and a second try still inserts.
    qint32 id = row.msgMstId;
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (id > 0)
            return db::exec(
                db::cnMst,
                QStringLiteral("update MsgMst set Msg = ?, NewId = ? where MsgMstId = ?"),
                {row.msg, newId, id});
        db::Result read;
        const QVariant highest = core::GetScalar(
            db::cnMst, QStringLiteral("select max(MsgMstId) from MsgMst"), {}, &read);
        if (!read) return read;
        id = NextMessageIdAfter(static_cast<qint32>(core::NumVal(highest)));
        return db::exec(db::cnMst,
                        QStringLiteral("insert into MsgMst (MsgMstId, NewId, DocId, Msg) "
                                       "values (?, ?, 0, ?)"),
                        {id, newId, row.msg});
    });
    if (saved) row.msgMstId = id;
    return saved;
}

db::Result DeleteMessage(qint32 msgMstId) {
    return db::exec(db::cnMst, QStringLiteral("delete from MsgMst where MsgMstId = ?"), {msgMstId});
}

}  // namespace sales::trade
