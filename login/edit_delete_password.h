#pragma once
// The company's edit/delete password, held in the first 15 characters of
// NewMst.NewRes2, against which a change or deletion of a saved document is
// checked.

#include <QString>

namespace login {

// True when the typed text is the working company's edit/delete password
// (blanks around the stored one ignored).
bool IsEditDeletePassword(const QString& typed);

}  // namespace login
