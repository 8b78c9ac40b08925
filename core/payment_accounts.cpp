/*
 * Reads single account ids from the masters database, one scalar query for each, with the result
 * passed through NumVal before it is narrowed. Card and cheque accounts share one dated lookup and
 * differ only in the column read.
 */
#include "core/payment_accounts.h"

#include "core/query_helpers.h"
#include "platform/db.h"

namespace core {

namespace db = platform::db;

namespace {

// The column goes into the SQL as text, so it must be a name fixed in the code; company and date
// are bound.
qint32 bankAccountAt(const QString& column, qint16 newId, const QDate& billDate) {
    return static_cast<qint32>(NumVal(
        GetScalar(db::cnMst,
                  QStringLiteral("Select %1 from ActDef2 where NewId = ? and CrdDate <= ? order by "
                                 "CrdDate Desc, ActDef2Id Desc limit 1")
                      .arg(column),
                  {newId, billDate.toString(Qt::ISODate)})));
}

}  // namespace

qint32 CardBankAccountAt(qint16 newId, const QDate& billDate) {
    return bankAccountAt(QStringLiteral("CrdActId1"), newId, billDate);
}

qint32 ChequeBankAccountAt(qint16 newId, const QDate& billDate) {
    return bankAccountAt(QStringLiteral("CrdActId2"), newId, billDate);
}

qint32 OtherPayAccount(qint16 newId) {
    return static_cast<qint32>(NumVal(GetScalar(
        db::cnMst,
        QStringLiteral("Select ActId1 from ActDef3 where NewId = ? And TypeId = 1 order by "
                       "ActDef3Id limit 1"),
        {newId})));
}

}  // namespace core
