#pragma once
// Removing a whole company or one of its financial years: the register rows
// on the system database and the year databases they name. The company's own
// databases (masters, settings, contacts and the like) stay in the folder.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace login {

struct CompanyRemoval {
    // The rows' removal; when it failed nothing was removed at all.
    platform::db::Result saved;
    // Year files that exist but could not be deleted (their rows are gone).
    QStringList notDeleted;
    // Whether the working company's and year's connections were closed
    // because the removal took the year that was open.
    bool closedOpenYear = false;
};

// Removes the company (oldId 0) or the year of the company. The rows go in
// one transaction; only once it is committed are the year files deleted, a
// file that does not exist being skipped and a file that another year still
// names being kept. When the open year's file is among them the working
// company's and year's connections are closed first. Afterwards no company
// and no year is selected, whatever was removed.
CompanyRemoval RemoveCompanyOrYear(qint16 newId, qint16 oldId);

}  // namespace login
