/*
 * Checks a typed name and password against the company's users, renews outdated password hashes
 * and turns Null document prefixes into empty text. CheckCompanyUser gives the id that
 * RehashUserPassword needs for its own read and conditional update. Both work on cnSec, while the
 * prefixes lie on cnYear.
 */
#include "login/user_login.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/password_hash.h"

namespace login {

namespace db = platform::db;

// Names may repeat: with ids 3 and 7 both named Anna and the password of 7 typed, row 3 fails to
// verify, the loop goes on and 7 is returned.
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
    // Stays NoUsers only when the query gives no row; the first row turns it into NotFound.
    UserCheck check{UserCheck::NoUsers, 0};
    while (users.next()) {
        check.outcome = UserCheck::NotFound;
        if (core::TextVal(users.value(1)) == userName &&
            platform::VerifyPassword(password, core::TextVal(users.value(2))))
            return {UserCheck::Found, static_cast<qint16>(core::NumVal(users.value(0)))};
    }
    return check;
}

db::Result RehashUserPassword(qint16 newId, qint16 userId, const QString& password) {
    QString stored;
    {
        // The block ends the query before the update starts, so this read is not still open then.
        QSqlQuery user;
        if (const db::Result read = db::select(
                db::cnSec,
                QStringLiteral("select UserPass from UserMst where UserId = ? and NewId = ?"),
                {userId, newId}, &user);
            !read)
            return read;
        if (!user.next()) return {};
        stored = core::TextVal(user.value(0));
    }
    // The password must verify here, or the update would replace the user's password with a
    // different one.
    if (!platform::PasswordHashNeedsRewrite(stored) || !platform::VerifyPassword(password, stored))
        return {};
    // Hashed before the transaction, so that the users' file is not held for
    // the time a hash takes; only the value read is replaced, so that a
    // password changed meanwhile stays as it is.
    const QString renewed = platform::HashPassword(password);
    return db::inTransaction(db::cnSec, [&] {
        return db::exec(db::cnSec,
                        QStringLiteral("update UserMst set UserPass = ? where UserId = ? and "
                                       "NewId = ? and UserPass = ?"),
                        {renewed, userId, newId, stored});
    });
}

void BlankDocPrefs() {
    // A year file that could not be opened has been reported already.
    if (!db::isOpen(db::cnYear)) return;
    // SF1 names its column DocPrefix, the other five tables DocPref.
    const struct {
        const char* table;
        const char* field;
    } prefixes[] = {{"Book1", "DocPref"},     {"File1", "DocPref"}, {"OpBal", "DocPref"},
                    {"PrdEntDet", "DocPref"}, {"SF1", "DocPrefix"}, {"SP", "DocPref"}};
    for (const auto& prefix : prefixes)
        core::BlankNullFld(QLatin1String(prefix.table), QLatin1String(prefix.field), db::cnYear);
}

}  // namespace login
