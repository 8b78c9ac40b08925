#pragma once
// The checks and writes of a login, without the window: the company's users
// (UserMst on cnSec) and the document prefixes blanked after a login.

#include <QString>

#include "platform/db.h"

namespace login {

// Finding a user of the company by name and password.
struct UserCheck {
    enum Outcome { Found, NotFound, NoUsers, Failed };
    Outcome outcome = NotFound;
    qint16 userId = 0;
};

// Compares the name exactly and the password with the stored hash. Failed
// after the library's box ("Login message") when the users cannot be read.
UserCheck CheckCompanyUser(qint16 newId, const QString& userName, const QString& password);

// After a successful login of a company user: when the user's UserPass is a
// hash of an older form or count (PasswordHashNeedsRewrite) and the password
// verifies, stores a new hash of it. A failure leaves the older hash, which
// still verifies; it shows no box (the failure log has it) and must not fail
// the login.
platform::db::Result RehashUserPassword(qint16 newId, qint16 userId, const QString& password);

// Turns a Null document prefix into the empty text in the year's tables.
void BlankDocPrefs();

}  // namespace login
