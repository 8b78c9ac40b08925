#pragma once
// The password of the logged-in user: a company user's UserPass
// (login/user_master.h) or, for the built-in "su" (user id -1), usPass of
// the installation's settings row (login/su_password.h). Both are hashes.

#include <QString>

#include "platform/db.h"

namespace login {

// True in *matches when the typed old password is the user's. Blanks around
// the typed text do not count.
platform::db::Result CheckOwnPassword(qint16 userId, const QString& typed, bool* matches);

// Stores the new password of the user as a hash.
platform::db::Result SetOwnPassword(qint16 userId, const QString& password);

// The name shown for the user: "su", or UserName of the user's row.
QString OwnUserName(qint16 userId);

}  // namespace login
