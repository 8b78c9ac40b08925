/*
 * Both list queries go through one reader and start from the same SELECT, to which each adds its
 * own group condition, while a typed name is looked up by a scalar query of its own. All of it
 * reads the master database.
 */
#include "reports/vat/register/register_lists.h"

#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace reports::vat::reg {

namespace db = platform::db;

namespace {

const QString kAccountsOfGroups = QStringLiteral(
    "SELECT ActId, ActName FROM ActMst, ActGrpMst WHERE ActMst.ActGrpId = ActGrpMst.ActGrpId "
    "AND ActMst.NewId = ? AND ");

db::Result ReadAccounts(const QString& sql, const QVariantList& values, QList<AccountEntry>* out) {
    // Cleared before anything can fail, so a failed prepare or run leaves an empty list; an error
    // while stepping leaves the rows read so far beside the failed result.
    out->clear();
    db::RowStatement statement(QString::fromLatin1(db::cnMst), sql);
    if (!statement.prepared()) return statement.prepared();
    if (db::Result run = statement.run(values); !run) return run;
    for (; statement.hasRow(); statement.next())
        out->append({qint32(statement.number(0)), statement.text(1)});
    return statement.stepped();
}

}  // namespace

db::Result AccountsOfType(const QString& groupType, qint16 newId, QList<AccountEntry>* out) {
    // The company id is bound first because its placeholder stands in the shared text, ahead of
    // the group type's.
    return ReadAccounts(kAccountsOfGroups + QStringLiteral("ActGrpType = ?"), {newId, groupType},
                        out);
}

db::Result PartyAccounts(qint16 newId, QList<AccountEntry>* out) {
    return ReadAccounts(
        kAccountsOfGroups + QStringLiteral("ActGrpType IN ('ASST', 'LIAB', 'EMPY', 'PRTY', "
                                           "'CASH') ORDER BY ActName"),
        {newId}, out);
}

qint32 AccountIdByName(const QString& name, qint16 newId) {
    return core::GetScalar(QString::fromLatin1(db::cnMst),
                           QStringLiteral("SELECT ActId FROM ActMst WHERE NewId = ? AND "
                                          "Trim(Ucase(ActName)) = ?"),
                           {newId, db::FoldCase(name.trimmed())})
        .toInt();
}

}  // namespace reports::vat::reg
