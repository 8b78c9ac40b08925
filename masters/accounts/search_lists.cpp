/*
 * Runs the two list queries behind the search dialogs and turns their results into rows of name,
 * code and id through one shared reader.
 */
#include "masters/accounts/search_lists.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/query_helpers.h"

namespace account_masters {

namespace db = platform::db;

namespace {

// Fields are taken by position, so each query must select name, code and id in that order and have
// one placeholder, for the company. The rows are cleared first and stay empty when the read fails.
db::Result readRows(const QString& sql, qint16 newId, QList<SearchRow>* rows) {
    rows->clear();
    QSqlQuery q;
    const db::Result read = db::select(db::cnMst, sql, {newId}, &q);
    while (read && q.next())
        rows->append({core::TextVal(q.value(0)).trimmed(), core::TextVal(q.value(1)),
                      static_cast<qint32>(core::NumVal(q.value(2)))});
    return read;
}

}  // namespace

db::Result ListAccountsToSearch(qint16 newId, QList<SearchRow>* rows) {
    return readRows(QStringLiteral("select ActName, ActUsrCode1, ActId from ActMst where NewId = "
                                   "? And ActGrpId <> 0 order by ActName"),
                    newId, rows);
}

db::Result ListGroupsToSearch(qint16 newId, QList<SearchRow>* rows) {
    return readRows(QStringLiteral("select ActGrpName, ActGrpCode, ActGrpId from ActGrpMst where "
                                   "NewId = ? order by ActGrpName"),
                    newId, rows);
}

}  // namespace account_masters
