#pragma once
// The open-windows check that refuses a change of user, company or year while
// other windows of the program are open.

#include <QString>
#include <QStringList>

namespace login {

// Captions of the program's open windows other than the one named (by object
// name): the child windows of the main window in the order they were opened,
// then the other visible top-level windows. Windows loaded but hidden (such as
// the product picker kept after a login) are not counted: the user cannot see
// or close them.
QStringList OpenWindowCaptions(const QString& name);

// Shows the list of open windows and returns true (refuse) when there is at
// least one besides the named window; false otherwise.
bool ChkOpenForms(const QString& name);

}  // namespace login
