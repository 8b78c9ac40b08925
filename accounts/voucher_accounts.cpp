/*
 * Looks up accounts with their group type on the masters connection and formats an account's
 * closing balance. The lookups by code or name and the list share one select and one filter
 * builder, which appends its bound values in the order of the marks it writes; anything bound
 * later has to come after them. A failed read yields an empty account, list or text, just as a
 * missing record does, so a caller who must tell the two apart passes a result.
 */
#include "accounts/voucher_accounts.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/balance_engine.h"
#include "core/context.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace accounts {

namespace db = platform::db;

namespace {

// The column order is what accountOf expects. The join leaves out an account whose group does not
// exist, and the text ends inside the where clause so that further conditions can be added.
const QString kAccountColumns = QStringLiteral(
    "Select ActMst.ActId, ActMst.ActGrpId, ActMst.ActUsrCode1, ActMst.ActName, "
    "upper(trim(ActGrpMst.ActGrpType)) from ActMst, ActGrpMst where "
    "ActMst.ActGrpId = ActGrpMst.ActGrpId");

// The filter's types as bound values: "'CASH', 'BANK'" gives CASH and BANK.
QStringList typesOf(const GroupFilter& filter) {
    // Splits at the commas, then drops the quotes and the blanks around each type: "'cash' ,
    // 'bank'" gives CASH and BANK, the form the query compares with. An empty text gives no types.
    QStringList types;
    for (QString t : filter.types.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        t.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        types << t.trimmed().toUpper();
    }
    return types;
}

// "ActMst.NewId = ? and type [not] in (?, ?)", with its values.
QString companyAndTypes(const GroupFilter& filter, QVariantList* values) {
    const QStringList types = typesOf(filter);
    *values << core::ctx().intNewId;
    QString where = QStringLiteral(" and ActMst.NewId = ?");
    // No types means no condition on the type, whether the filter includes or excludes; an empty
    // "in ()" is never built.
    if (types.isEmpty()) return where;
    QStringList marks;
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        *values << t;
    }
    where += QStringLiteral(" and upper(trim(ActGrpMst.ActGrpType)) ") +
             (filter.exclude ? QStringLiteral("not in (") : QStringLiteral("in (")) +
             marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return where;
}

VoucherAccount accountOf(const QVariantList& row) {
    VoucherAccount a;
    // An empty row means no match; the account keeps id 0 and found() is false.
    if (row.isEmpty()) return a;
    a.actId = row.value(0).toInt();
    a.grpId = row.value(1).toInt();
    a.code = row.value(2).toString();
    a.name = row.value(3).toString();
    a.grpType = row.value(4).toString();
    return a;
}

// The column name goes into the statement itself, so it has to be a constant of the code, as the
// two callers pass; the typed text is bound. When several accounts share a code or name, the
// lowest id wins.
VoucherAccount findBy(const char* column, const QString& text, const GroupFilter& filter,
                      db::Result* result) {
    QVariantList values;
    const QString sql = kAccountColumns + companyAndTypes(filter, &values) +
                        QStringLiteral(" and Ucase(trim(ActMst.") + QLatin1String(column) +
                        QStringLiteral(")) = ? order by ActMst.ActId limit 1");
    // Added after the filter's values because its mark is the last one. Both sides are trimmed and
    // capitalised, so " ab1 " finds AB1.
    values << db::FoldCase(text.trimmed());
    QVariantList row;
    const db::Result read = db::selectFirstRow(QLatin1String(db::cnMst), sql, values, &row);
    db::passOn(result, read);
    return read ? accountOf(row) : VoucherAccount();
}

}  // namespace

GroupFilter OwnAccounts(const QString& types) {
    return {types, false};
}

GroupFilter OwnAccounts(const VoucherProfile& profile) {
    return {profile.ownGroupTypes, profile.ownExcludes};
}

GroupFilter BankAccounts() {
    return {QStringLiteral("'BANK'"), false};
}

// The listed type is excluded here, so accounts of the other types are offered.
GroupFilter LineAccounts() {
    return {QStringLiteral("'PERS'"), true};
}

VoucherAccount FindAccountByCode(const QString& code, const GroupFilter& filter,
                                 db::Result* result) {
    return findBy("ActUsrCode1", code, filter, result);
}

VoucherAccount FindAccountByName(const QString& name, const GroupFilter& filter,
                                 db::Result* result) {
    return findBy("ActName", name, filter, result);
}

// Goes by id alone, with no test of company or type. The left join still returns an account whose
// group is missing, with an empty group type, where the lookups by code and name would not find
// it.
VoucherAccount AccountById(qint32 actId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActMst.ActId, ActMst.ActGrpId, ActMst.ActUsrCode1, "
                       "ActMst.ActName, upper(trim(ActGrpMst.ActGrpType)) from ActMst left join "
                       "ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId where ActMst.ActId = ?"),
        {actId}, &row);
    db::passOn(result, read);
    return read ? accountOf(row) : VoucherAccount();
}

QList<VoucherAccount> ListAccounts(const GroupFilter& filter, db::Result* result) {
    QVariantList values;
    const QString sql =
        kAccountColumns + companyAndTypes(filter, &values) + QStringLiteral(" order by ActName");
    QSqlQuery q;
    const db::Result read = db::select(QLatin1String(db::cnMst), sql, values, &q);
    db::passOn(result, read);
    QList<VoucherAccount> list;
    // After a failed read the query is not stepped and the list stays empty.
    while (read && q.next())
        list << accountOf({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
    return list;
}

QString GroupType(qint32 grpId, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("select upper(trim(ActGrpType)) from ActGrpMst where ActGrpId = ?"), {grpId},
        &row);
    db::passOn(result, read);
    // An unknown group leaves the row empty, and value(0) then gives an empty text.
    return row.value(0).toString();
}

// The company and status come from the current context, not from the account.
QString ClosingBalanceText(qint32 actId, const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    return core::FmtDrCr(core::GetActBal(actId, date, QStringLiteral("Cl"),
                                         QLatin1String(db::cnYear), QLatin1String(db::cnMst),
                                         c.intNewId, c.intOldId, c.strSttsId));
}

}  // namespace accounts
