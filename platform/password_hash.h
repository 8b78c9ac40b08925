#pragma once
// Passwords are kept only as salted, slow hashes, never in the clear: one
// text "v2$<iterations>$<salt>$<hash>" (salt and hash in base64), the hash
// being PBKDF2-HMAC-SHA256 of the password (UTF-8) over the salt with that
// many iterations. The first form, "v1$<salt>$<hash>" at 20,000 iterations,
// still verifies; PasswordHashNeedsRewrite tells when a stored hash should be
// replaced by a new one of the same password. A stored value of any other
// form matches no password.

#include <QString>

namespace platform {

// The iteration count of new hashes: one hash takes a noticeable fraction of
// a second, so that guessing from a copied database is slow.
inline constexpr int kPasswordIterations = 600000;

// A new hash of the password, with a fresh random salt.
QString HashPassword(const QString& plain);

// True when the password is the one the stored hash was made from (compared
// exactly: blanks and case count).
bool VerifyPassword(const QString& plain, const QString& stored);

// True when the text has the form of a stored hash.
bool IsPasswordHash(const QString& stored);

// True when the stored hash is of the first form or has fewer iterations than
// a new hash gets: once the password has verified, store a new hash of it.
// False for a current hash and for text that is no hash at all.
bool PasswordHashNeedsRewrite(const QString& stored);

// For tests only: the iteration count of new hashes (a small count keeps the
// many logins of a test run quick). Returns the count it replaces.
int SetPasswordIterationsForTests(int iterations);

}  // namespace platform
