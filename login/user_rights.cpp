/*
 * Reads and replaces a user's granted menu items in UserRights, and lists the users to pick from.
 * SaveUserRights hashes a new password first, then one transaction stores it and lets WriteRows
 * delete the old rows and insert the new ones. Row ids rise in list order and ReadGrantedItems
 * sorts by them, so items come back in the order they were saved.
 */
#include "login/user_rights.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/password_hash.h"

namespace login {

namespace db = platform::db;

namespace {

// The widths of the SecCd and MdlName columns and of what MenuName takes.
constexpr int kFamilyCodeWidth = 100;
constexpr int kMenuNameWidth = 40;

db::Result NextRightsId(qint64* id) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSec, QStringLiteral("Select coalesce(Max(UserRightsId), 0) + 1 from UserRights"),
            {}, &query);
        !read)
        return read;
    *id = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 1;
    return {};
}

// Deletes before it inserts, so it must run in the transaction of SaveUserRights; otherwise a
// failed insert would leave the user with rights missing.
db::Result WriteRows(const RightsSave& save) {
    if (const db::Result cleared = db::exec(
            db::cnSec, QStringLiteral("Delete from UserRights where NewId = ? and UserId = ?"),
            {save.newId, save.userId});
        !cleared)
        return cleared;
    // Read once after the delete and counted up in the loop: if the highest remaining id is 57,
    // three items get 58, 59 and 60.
    qint64 id = 0;
    if (const db::Result next = NextRightsId(&id); !next) return next;
    const QString family = save.familyCode.trimmed().left(kFamilyCodeWidth);
    // An empty list leaves the user without rights rows in this company. A repeated item gets a
    // row for each time it is listed.
    for (const QString& item : save.items)
        if (const db::Result added = db::exec(
                db::cnSec,
                QStringLiteral("insert into UserRights (UserRightsId, NewID, UserId, SecCd, "
                               "MdlName, MenuName, Rights) values (?, ?, ?, ?, ?, ?, 1)"),
                {id++, save.newId, save.userId, family, family,
                 item.trimmed().left(kMenuNameWidth)});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ListUserChoices(QList<QPair<qint16, QString>>* users) {
    users->clear();
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSec, QStringLiteral("select UserId, UserName from UserMst order by rowid"), {},
            &query);
        !read)
        return read;
    while (query.next())
        users->append(
            {static_cast<qint16>(core::NumVal(query.value(0))), core::TextVal(query.value(1))});
    return {};
}

// Rows with Rights 0 or Null are left out, since neither passes the <> 0 condition.
db::Result ReadGrantedItems(qint16 userId, const QString& familyCode, QStringList* items) {
    items->clear();
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSec,
            QStringLiteral("select MenuName from UserRights where UserId = ? and SecCd = ? "
                           "and Rights <> 0 order by UserRightsId"),
            {userId, familyCode.trimmed()}, &query);
        !read)
        return read;
    while (query.next()) items->append(core::TextVal(query.value(0)).trimmed());
    return {};
}

db::Result SaveUserRights(const RightsSave& save) {
    // Hashed before the transaction, so that the file is not held meanwhile.
    const QString hash = save.setPassword ? platform::HashPassword(save.password) : QString();
    return db::inTransaction(db::cnSec, [&]() -> db::Result {
        // Without setPassword the hash is an empty text, which must not overwrite the stored one.
        if (save.setPassword)
            if (const db::Result set = db::exec(
                    db::cnSec, QStringLiteral("update UserMst set UserPass = ? where UserId = ?"),
                    {hash, save.userId});
                !set)
                return set;
        return WriteRows(save);
    });
}

}  // namespace login
