#pragma once
// Passwords are kept only as salted, slow hashes, never in the clear: one
// text "v1$<salt>$<hash>" (salt and hash in base64), the hash being
// PBKDF2-HMAC-SHA256 of the password over the salt. A stored value of any
// other form matches no password.

#include <QString>

namespace platform {

// A new hash of the password, with a fresh random salt.
QString HashPassword(const QString& plain);

// True when the password is the one the stored hash was made from (compared
// exactly: blanks and case count).
bool VerifyPassword(const QString& plain, const QString& stored);

// True when the text has the form of a stored hash.
bool IsPasswordHash(const QString& stored);

}  // namespace platform
