#pragma once
// The company's users (UserMst on cnSec): listing, the uniqueness checks of
// the entry dialog, saving and deleting. Passwords are kept only as hashes
// (platform/password_hash.h); the typed text is never stored.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace login {

struct UserRow {
    qint16 userId = 0;
    QString userCode;
    QString userName;
    QString userSName;
};

// The users of the company ordered by name.
platform::db::Result ListUsers(qint16 newId, QList<UserRow>* rows);

// One user by id; false in *found when there is no such row.
platform::db::Result ReadUser(qint16 userId, UserRow* row, bool* found);

// The columns whose typed value must not be another user's.
enum class UserField { Name, Code, ShortName };

// True in *taken when another user (any but exceptId; 0 for a new user) has
// the value, compared upper-cased with blanks around ignored. An empty value
// is never taken.
platform::db::Result IsUserValueTaken(UserField field, const QString& typed, qint16 exceptId,
                                      bool* taken);

// What the entry dialog saves. keepPassword: the stored hash stays (an
// edited user whose password boxes were both left empty); otherwise the
// password is hashed and stored.
struct UserEntry {
    qint16 userId = 0;  // 0 for a new user
    QString userCode;
    QString userName;
    QString userSName;
    QString password;
    bool keepPassword = false;
};

// Adds (id: the maximum plus one) or rewrites the user in one transaction,
// with NewID the given company; *savedId gets the user's id.
platform::db::Result SaveUser(const UserEntry& entry, qint16 newId, qint16* savedId);

// Deletes the user and every rights row of that user in one transaction, so
// that a later user given the same id starts with no rights.
platform::db::Result DeleteUser(qint16 userId);

// Stores a new password of the user as a hash.
platform::db::Result SetUserPassword(qint16 userId, const QString& password);

// True in *matches when the password is the user's stored one.
platform::db::Result CheckUserPassword(qint16 userId, const QString& password, bool* matches);

}  // namespace login
