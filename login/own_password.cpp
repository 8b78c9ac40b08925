#include "login/own_password.h"

#include "core/query_helpers.h"
#include "login/su_password.h"
#include "login/user_master.h"

namespace login {

namespace db = platform::db;

db::Result CheckOwnPassword(qint16 userId, const QString& typed, bool* matches) {
    *matches = false;
    if (userId < 0) {
        *matches = IsSuPassword(typed);
        return {};
    }
    // A user's password is stored as it was typed, blanks and all; the old
    // password is taken with or without blanks around it.
    if (const db::Result read = CheckUserPassword(userId, typed, matches); !read || *matches)
        return read;
    if (typed.trimmed() == typed) return {};
    return CheckUserPassword(userId, typed.trimmed(), matches);
}

db::Result SetOwnPassword(qint16 userId, const QString& password) {
    if (userId >= 0) return SetUserPassword(userId, password);
    const QString hash = SuPasswordHash(password);
    return db::inTransaction(db::cnSys, [&] {
        return db::exec(db::cnSys, QStringLiteral("update VXCompSettings set usPass = ?"), {hash});
    });
}

QString OwnUserName(qint16 userId) {
    if (userId < 0) return QStringLiteral("su");
    return core::TextVal(core::GetScalar(
        db::cnSec, QStringLiteral("select UserName from UserMst where UserId = ?"), {userId}));
}

}  // namespace login
