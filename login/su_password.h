#pragma once
// The password of the built-in user "su": one for the installation, kept as a
// hash in usPass of the settings row VXCompSettings (system database). Its
// blanks around never count: the text is trimmed before hashing and before
// checking.

#include <QString>

#include "platform/db.h"

namespace login {

// Makes the installation's settings row when the system database has none:
// usPass the hash of the setting "Login/InitialSuPassword" (empty unless the
// installation sets it), HideMenu "0". True when the row exists afterwards;
// a failure is shown in the library's box. Once the row exists the setting
// is taken out of the settings file: only the stored hash counts from then
// on, and the password must not stay there in the clear.
bool EnsureCompSettingsRow();

// The value to store in usPass for a typed password.
QString SuPasswordHash(const QString& typed);

// True when the typed password is the one of "su" (first settings row).
bool IsSuPassword(const QString& typed);

// After a successful login of "su": when usPass is a hash of an older form or
// count (PasswordHashNeedsRewrite) and the typed password verifies, stores a
// new hash of it. A failure leaves the older hash, which still verifies; it
// shows no box (the failure log has it) and must not fail the login.
platform::db::Result RehashSuPassword(const QString& typed);

}  // namespace login
