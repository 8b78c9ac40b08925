#include "login/user_login.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/password_hash.h"

namespace login {

namespace db = platform::db;

UserCheck CheckCompanyUser(qint16 newId, const QString& userName, const QString& password) {
    QSqlQuery users;
    if (const db::Result read = db::select(
            db::cnSec,
            QStringLiteral("select UserId, UserName, UserPass from UserMst where NewId = ? "
                           "order by UserId"),
            {newId}, &users);
        !read) {
        core::ShowLibError(QStringLiteral("Login message"), read.error());
        return {UserCheck::Failed, 0};
    }
    UserCheck check{UserCheck::NoUsers, 0};
    while (users.next()) {
        check.outcome = UserCheck::NotFound;
        if (core::TextVal(users.value(1)) == userName &&
            platform::VerifyPassword(password, core::TextVal(users.value(2))))
            return {UserCheck::Found, static_cast<qint16>(core::NumVal(users.value(0)))};
    }
    return check;
}

void BlankDocPrefs() {
    // A year file that could not be opened has been reported already.
    if (!db::isOpen(db::cnYear)) return;
    const struct {
        const char* table;
        const char* field;
    } prefixes[] = {{"Book1", "DocPref"},     {"File1", "DocPref"}, {"OpBal", "DocPref"},
                    {"PrdEntDet", "DocPref"}, {"SF1", "DocPrefix"}, {"SP", "DocPref"}};
    for (const auto& prefix : prefixes)
        core::BlankNullFld(QLatin1String(prefix.table), QLatin1String(prefix.field), db::cnYear);
}

}  // namespace login
