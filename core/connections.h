#pragma once
// The per-company and per-year connections and the shared open lists of
// products, accounts and units that every screen moves through.

#include <QString>
#include <QStringList>

#include "platform/recordset.h"

namespace core {

using platform::db::Recordset;

// The shared lists, opened on cnMst for the selected company. rsAct2 and
// rsUnit2 are the very same lists as rsAct and rsUnit; the spare lists are
// never opened.
struct SharedLists {
    SharedLists() = default;
    SharedLists(const SharedLists&) = delete;
    SharedLists& operator=(const SharedLists&) = delete;

    Recordset rsPrd;
    Recordset rsPrdTrim;
    Recordset rsAct;
    Recordset rsUnit;
    Recordset rsPrd2;
    Recordset& rsAct2 = rsAct;
    Recordset& rsUnit2 = rsUnit;
    Recordset rsActSpare;
    Recordset rsUnitSpare;

    void closeAll();
};

SharedLists& lists();

// Opens cnMst, cnYear, cnSet, cnSec, cnCnt, cnWork, cnFrmt, cnCD and cnChg on
// the paths of the working context, then the shared lists. A file that cannot
// be opened leaves its connection closed; all such files are reported in one
// box. Writes to other files left by a save killed after its commit are
// finished before the lists are read. True when everything opened.
bool OpenPubRec();

// Reopens the shared lists for the selected company (after each selection and
// at each login). Lists that cannot be read are reported in one box.
bool OpenSharedLists();

// Closes the connections of the selected company and year (before the next
// selection): cnMst, cnYear, cnSet, cnWork, cnCnt, cnFrmt, cnCD.
void CloseCompConns();

// Closes the shared lists and every shared connection (at exit).
void CloseAll();

// Opens one shared connection; a failure is added to *problems as a line
// naming the file, for ReportOpenProblems.
bool OpenConnection(const QString& name, const QString& path, QStringList* problems);
// The one box that names every file or list that could not be opened.
void ReportOpenProblems(const QStringList& problems);

}  // namespace core
