#pragma once
// The standard settings of a company: its option string NewRes1 (system
// database) and, for one of its years, the standard rows of the entry forms
// of three menus (FormDef), of the header fields of three document types
// (EntFrmDef, which holds no year) and of the report templates of fourteen
// document types (PrnFrmt). Missing rows are added, existing ones are set
// back to the standard values, so running it again changes nothing.

#include <QString>

namespace settings {

// Writes the option string in one transaction of the system connection, then
// all the rows in one transaction of the settings connection (connection
// names). A failing step undoes its whole transaction, shows the error box
// (title "Informative message") and ends the routine with false; otherwise
// "Default setting has been performed." is shown and true comes back.
bool SetCompDefaults(qint16 newId, qint16 oldId, const QString& sysConnection,
                     const QString& setConnection);

}  // namespace settings
