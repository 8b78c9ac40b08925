#pragma once
// The company's document messages (MsgMst on the masters connection): the
// list, one message, the save and the delete. Ids 1 to 10 are reserved for
// the messages the document prints look up by type; they are never deleted
// and a new message never takes id 10.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace sales::trade {

struct MessageRow {
    qint32 msgMstId = 0;
    qint16 docId = 0;
    QString msg;
};

// The company's messages by id.
platform::db::Result ListMessages(qint16 newId, QList<MessageRow>* rows);

// One message; false in *found when there is no such row.
platform::db::Result ReadMessage(qint32 msgMstId, MessageRow* row, bool* found);

// "Purchase" for DocId 134, "Sales" for 135, else the empty text.
QString MessageDocumentName(qint16 docId);

// Whether the id is one of the reserved messages (10 or less).
bool IsReservedMessage(qint32 msgMstId);

// The id a new message gets from the highest id of the table: the maximum
// plus one, raised to 11 when that would be 10.
qint32 NextMessageIdAfter(qint32 highest);

// Adds (msgMstId 0: the next id, taken inside the transaction, DocId 0) or
// rewrites the text of a message in one transaction of the masters
// connection. An edited message keeps its DocId, so a reserved message
// still prints on its documents. On success row.msgMstId is the id.
platform::db::Result SaveMessage(MessageRow& row, qint16 newId);

platform::db::Result DeleteMessage(qint32 msgMstId);

}  // namespace sales::trade
