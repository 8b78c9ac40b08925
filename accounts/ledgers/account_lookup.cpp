#include "accounts/ledgers/account_lookup.h"

#include <QSqlQuery>

#include "core/query_helpers.h"

namespace accounts::ledgers {

namespace db = platform::db;

namespace {

qint32 FindAccountBy(const char* column, qint16 newId, const QString& text, const QString& cn) {
    return core::GetScalar(cn,
                           QStringLiteral("Select ActMst.ActId from ActMst inner join ActGrpMst "
                                          "on ActMst.ActGrpId = ActGrpMst.ActGrpId where "
                                          "ActMst.NewId = ? and upper(trim(ActMst.%1)) = ?")
                               .arg(QLatin1String(column)),
                           {newId, text.trimmed().toUpper()})
        .toInt();
}

}  // namespace

QList<AccountEntry> AccountsByName(qint16 newId, const QString& cnMst) {
    QList<AccountEntry> accounts;
    QSqlQuery q;
    if (const db::Result read = db::select(
            cnMst,
            QStringLiteral("Select ActMst.ActId, ActMst.ActName from ActMst inner join ActGrpMst "
                           "on ActMst.ActGrpId = ActGrpMst.ActGrpId where ActMst.NewId = ? "
                           "order by ActMst.ActName"),
            {newId}, &q);
        !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return accounts;
    }
    while (q.next()) accounts.append({q.value(0).toInt(), core::TextVal(q.value(1))});
    return accounts;
}

qint32 FindAccountByCode(qint16 newId, const QString& code, const QString& cnMst) {
    return FindAccountBy("ActUsrCode1", newId, code, cnMst);
}

qint32 FindAccountByName(qint16 newId, const QString& name, const QString& cnMst) {
    return FindAccountBy("ActName", newId, name, cnMst);
}

QString AccountCode(qint32 actId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), {actId}));
}

QString AccountName(qint32 actId, const QString& cnMst) {
    return core::TextVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId}));
}

qint32 AccountGroup(qint32 actId, const QString& cnMst) {
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        cnMst, QStringLiteral("Select ActGrpId from ActMst where ActId = ?"), {actId})));
}

}  // namespace accounts::ledgers
