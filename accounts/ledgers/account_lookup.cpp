/*
 * Looks up accounts and account groups in the master tables, either as one value or as a list of
 * id and name pairs. Searches by code or name build their SQL in FindAccountBy and FindGroupBy,
 * the lists are read through ReadEntries, and the remaining lookups fetch one column by id. Column
 * names are placed in the SQL text while typed text and ids are bound as values. Nothing is kept
 * between calls, so each call queries the database again.
 */
#include "accounts/ledgers/account_lookup.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace accounts::ledgers {

namespace db = platform::db;

namespace {

// The condition on the group's type and its values, none without a type.
QString GroupTypeCondition(const QString& groupType, QVariantList* values) {
    if (groupType.isEmpty()) return {};
    // The value is added together with its placeholder, so the two counts stay equal. This
    // placeholder comes last in both queries that use it, so the other values must already be in
    // the list.
    values->append(groupType);
    return QStringLiteral(" and ActGrpMst.ActGrpType = ?");
}

// The column goes into the SQL as text, so it must be a fixed name and not user input. The inner
// join leaves out an account whose group does not exist. The query sets no order, so with
// duplicates no particular account is promised.
qint32 FindAccountBy(const char* column, qint16 newId, const QString& text, const QString& cn,
                     const QString& groupType) {
    // Trimmed and folded here because the query compares it with Ucase(trim(...)) of the column;
    // both sides must be treated alike.
    QVariantList values{newId, db::FoldCase(text.trimmed())};
    const QString typeCondition = GroupTypeCondition(groupType, &values);
    return core::GetScalar(cn,
                           QStringLiteral("Select ActMst.ActId from ActMst inner join ActGrpMst "
                                          "on ActMst.ActGrpId = ActGrpMst.ActGrpId where "
                                          "ActMst.NewId = ? and Ucase(trim(ActMst.%1)) = ?%2")
                               .arg(QLatin1String(column), typeCondition),
                           values)
        .toInt();
}

// Id and name pairs of a query; a failed query is told and gives none.
QList<AccountEntry> ReadEntries(const QString& cn, const QString& sql, const QVariantList& values) {
    // Columns are read by position, so every query passed in must select the id first and the name
    // second.
    QList<AccountEntry> entries;
    QSqlQuery q;
    if (const db::Result read = db::select(cn, sql, values, &q); !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        // The empty list looks the same as one from a query without rows, so the caller cannot
        // tell a failure by it.
        return entries;
    }
    while (q.next()) entries.append({q.value(0).toInt(), core::TextVal(q.value(1))});
    return entries;
}

// Searches all groups without a company condition, unlike the account search.
qint32 FindGroupBy(const char* column, const QString& text, const QString& cn) {
    return static_cast<qint32>(core::NumVal(
        core::GetScalar(cn,
                        QStringLiteral("Select ActGrpId from ActGrpMst where Ucase(trim(%1)) = ?")
                            .arg(QLatin1String(column)),
                        {db::FoldCase(text.trimmed())})));
}

}  // namespace

QList<AccountEntry> AccountsByName(qint16 newId, const QString& cnMst, const QString& groupType) {
    QVariantList values{newId};
    // Must run before the query is sent, because it also appends the type to values.
    const QString typeCondition = GroupTypeCondition(groupType, &values);
    return ReadEntries(
        cnMst,
        QStringLiteral("Select ActMst.ActId, ActMst.ActName from ActMst inner join ActGrpMst "
                       "on ActMst.ActGrpId = ActGrpMst.ActGrpId where ActMst.NewId = ?%1 "
                       "order by ActMst.ActName")
            .arg(typeCondition),
        values);
}

qint32 FindAccountByCode(qint16 newId, const QString& code, const QString& cnMst,
                         const QString& groupType) {
    return FindAccountBy("ActUsrCode1", newId, code, cnMst, groupType);
}

qint32 FindAccountByName(qint16 newId, const QString& name, const QString& cnMst,
                         const QString& groupType) {
    return FindAccountBy("ActName", newId, name, cnMst, groupType);
}

// Reads the column that FindAccountByCode searches. The id alone selects the account, with no
// company condition.
QString AccountCode(qint32 actId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), {actId}));
}

QString AccountName(qint32 actId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId}));
}

// Taken from the account's own row without a join, so the id may belong to a group that is not in
// ActGrpMst.
qint32 AccountGroup(qint32 actId, const QString& cnMst) {
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {actId})));
}

QList<AccountEntry> AccountGroups(const QString& cnMst) {
    return ReadEntries(
        cnMst, QStringLiteral("Select ActGrpId, ActGrpName from ActGrpMst order by ActGrpId"), {});
}

qint32 FindGroupByCode(const QString& code, const QString& cnMst) {
    return FindGroupBy("ActGrpCode", code, cnMst);
}

qint32 FindGroupByName(const QString& name, const QString& cnMst) {
    return FindGroupBy("ActGrpName", name, cnMst);
}

QString GroupCode(qint32 grpId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActGrpCode from ActGrpMst where ActGrpId = ?"), {grpId}));
}

QString GroupName(qint32 grpId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActGrpName from ActGrpMst where ActGrpId = ?"), {grpId}));
}

// Filters on the group alone and not on NewId, so the list is not limited to one company as
// AccountsByName is.
QList<AccountEntry> AccountsOfGroup(qint32 grpId, const QString& cnMst) {
    return ReadEntries(cnMst,
                       QStringLiteral("Select ActId, ActName from ActMst where ActGrpId = ? "
                                      "order by ActName"),
                       {grpId});
}

}  // namespace accounts::ledgers
