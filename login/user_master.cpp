/*
 * Lists, checks, saves and deletes users in UserMst on cnSec, and sets or checks their passwords.
 * Reads fill the caller's objects through pointers, while the returned Result reports failure, so
 * it has to be looked at before those objects. Writes run inside transactions, with any password
 * hashing done beforehand. SaveUser does not call IsUserValueTaken, so a caller that wants unique
 * values must ask first.
 */
#include "login/user_master.h"

#include <QSqlQuery>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/password_hash.h"

namespace login {

namespace db = platform::db;

namespace {

// The result is put into the SQL text itself, where a bound parameter cannot stand for a column
// name, so it must come from these fixed names. Name leaves the switch and takes the final return.
QString ColumnOf(UserField field) {
    switch (field) {
        case UserField::Code:
            return QStringLiteral("UserCode");
        case UserField::ShortName:
            return QStringLiteral("UserSName");
        case UserField::Name:
            break;
    }
    return QStringLiteral("UserName");
}

// Reads by position, so the selects in ListUsers and ReadUser must both keep the order UserId,
// UserCode, UserName, UserSName.
UserRow RowOf(const QSqlQuery& query) {
    return {static_cast<qint16>(core::NumVal(query.value(0))), core::TextVal(query.value(1)),
            core::TextVal(query.value(2)), core::TextVal(query.value(3))};
}

// Ids run across all companies. An empty table gives 0 + 1 = 1; ids 1, 2 and 5 give 6, so gaps
// stay open, but once 5 is deleted the next id is 3. Call it in the transaction that inserts the
// row.
db::Result NextUserId(qint16* id) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSec, QStringLiteral("select coalesce(max(UserId), 0) + 1 from UserMst"), {},
            &query);
        !read)
        return read;
    *id = query.next() ? static_cast<qint16>(core::NumVal(query.value(0))) : 1;
    return {};
}

}  // namespace

db::Result ListUsers(qint16 newId, QList<UserRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSec,
                       QStringLiteral("select UserId, UserCode, UserName, UserSName from UserMst "
                                      "where NewId = ? order by UserName"),
                       {newId}, &query);
        !read)
        return read;
    while (query.next()) rows->append(RowOf(query));
    return {};
}

db::Result ReadUser(qint16 userId, UserRow* row, bool* found) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSec,
            QStringLiteral(
                "select UserId, UserCode, UserName, UserSName from UserMst where UserId = ?"),
            {userId}, &query);
        !read)
        return read;
    *found = query.next();
    // Without a matching row the caller's row keeps its former contents.
    if (*found) *row = RowOf(query);
    return {};
}

db::Result IsUserValueTaken(UserField field, const QString& typed, qint16 exceptId, bool* taken) {
    *taken = false;
    // A typed " anna " and a stored "Anna" both become ANNA and so clash.
    const QString wanted = typed.trimmed().toUpper();
    if (wanted.isEmpty()) return {};
    // Compared here rather than in SQL, so that letters beyond ASCII are
    // upper-cased the same way on both sides.
    QSqlQuery query;
    // There is no company filter: a value used in another company counts as taken too.
    if (const db::Result read = db::select(
            db::cnSec,
            QStringLiteral("select %1 from UserMst where UserId <> ?").arg(ColumnOf(field)),
            {exceptId}, &query);
        !read)
        return read;
    while (query.next())
        if (core::TextVal(query.value(0)).trimmed().toUpper() == wanted) {
            *taken = true;
            break;
        }
    return {};
}

db::Result SaveUser(const UserEntry& entry, qint16 newId, qint16* savedId) {
    // Every caller gets the check: a name with a tab or a line break in it
    // would list, print and compare unlike what was typed.
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("User name"), entry.userName},
                                         {QStringLiteral("User code"), entry.userCode},
                                         {QStringLiteral("User short name"), entry.userSName}});
        !refused)
        return refused;
    // Hashed before the transaction: a hash takes a noticeable time and the
    // users' file should not be held meanwhile.
    const QString hash = entry.keepPassword ? QString() : platform::HashPassword(entry.password);
    qint16 id = entry.userId;
    const db::Result saved = db::inTransaction(db::cnSec, [&]() -> db::Result {
        // A new user first gets a bare row, so that the update below fills in new and existing
        // users alike.
        if (id == 0) {
            if (const db::Result next = NextUserId(&id); !next) return next;
            if (const db::Result added =
                    db::exec(db::cnSec,
                             QStringLiteral("insert into UserMst (UserId, UserWinName, UserPass) "
                                            "values (?, '', '')"),
                             {id});
                !added)
                return added;
        }
        // NewID is written for existing users too, so saving with another newId moves the user to
        // that company.
        if (const db::Result written =
                db::exec(db::cnSec,
                         QStringLiteral("update UserMst set UserCode = ?, NewID = ?, UserName = ?, "
                                        "UserSName = ?, UserWinName = '' where UserId = ?"),
                         {entry.userCode, newId, entry.userName, entry.userSName, id});
            !written)
            return written;
        if (entry.keepPassword) return {};
        return db::exec(db::cnSec,
                        QStringLiteral("update UserMst set UserPass = ? where UserId = ?"),
                        {hash, id});
    });
    // Set only after the whole transaction succeeded, so a failed save hands out no id; savedId
    // may be null.
    if (saved && savedId) *savedId = id;
    return saved;
}

// The user's rights in every company go, as the first delete has no NewId condition. If it fails,
// the user row is not touched.
db::Result DeleteUser(qint16 userId) {
    return db::inTransaction(db::cnSec, [&]() -> db::Result {
        if (const db::Result rights = db::exec(
                db::cnSec, QStringLiteral("delete from UserRights where UserId = ?"), {userId});
            !rights)
            return rights;
        return db::exec(db::cnSec, QStringLiteral("delete from UserMst where UserId = ?"),
                        {userId});
    });
}

db::Result SetUserPassword(qint16 userId, const QString& password) {
    const QString hash = platform::HashPassword(password);
    return db::inTransaction(db::cnSec, [&] {
        return db::exec(db::cnSec,
                        QStringLiteral("update UserMst set UserPass = ? where UserId = ?"),
                        {hash, userId});
    });
}

// An unknown user and a failed read both leave *matches false; only the Result tells them apart.
db::Result CheckUserPassword(qint16 userId, const QString& password, bool* matches) {
    *matches = false;
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSec, QStringLiteral("select UserPass from UserMst where UserId = ?"),
                       {userId}, &query);
        !read)
        return read;
    if (query.next()) *matches = platform::VerifyPassword(password, core::TextVal(query.value(0)));
    return {};
}

}  // namespace login
