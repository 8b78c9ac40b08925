#pragma once
// The company's edit/delete password, against which a change or deletion of
// a saved document is checked. It is kept only as a hash, in EdtDelPass of
// the company's NewMst row; characters 1 to 15 of NewRes2, where it once
// stood, stay blank. A company without one has the empty password.

#include <QString>

#include "platform/db.h"

namespace login {

// The longest edit/delete password: a longer one is cut to this length.
inline constexpr int kEditDeletePasswordLength = 15;

// True in *matches when the typed text, exactly as typed, is the company's
// edit/delete password. A failure to read leaves *matches false.
platform::db::Result CheckEditDeletePassword(qint16 newId, const QString& typed, bool* matches);

// True in *isSet when the company has an edit/delete password that is not
// empty (a failure to read leaves it true, so that the password is still
// asked).
platform::db::Result HasEditDeletePassword(qint16 newId, bool* isSet);

// True when the typed text is the working company's edit/delete password;
// false also when it cannot be read.
bool IsEditDeletePassword(const QString& typed);

// Stores the new password of the company: trimmed, cut to 15 characters and
// hashed; characters 1 to 15 of NewRes2 are blanked, the options from
// character 16 on kept. *found is false (and nothing written) when the
// company has no NewMst row.
platform::db::Result SetEditDeletePassword(qint16 newId, const QString& password, bool* found);

}  // namespace login
