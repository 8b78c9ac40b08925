#pragma once
// The id counters of the year database: TblIds keeps, for each
// transaction table in which a bill save numbers new rows, the last id used
// there; the MRP billing screen numbers its new rows from counter + 1 on.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace schemes {

// The counted tables with their id columns, in the order SyncTblIds treats
// them: SP, SpDet, File1, File2, SF1, SF2, PhysStk, MdlsDefM.
struct CountedTable {
    const char* table;
    const char* idColumn;
};
QList<CountedTable> CountedTables();

// The statements that make TblIds and its two indexes where it is missing.
QStringList TblIdsDdl();

// Sets every counter of the year connection to the largest id now in its
// table (0 for an empty table), adding the missing rows and, when TblIds
// itself is missing, the table and its indexes; all in one transaction of
// its own. A counter row is found by its name trimmed and in any case, so
// "SpDet" and " SPDet " are one counter.
//
// A locked database ("Someone else on network is working on same data.
// Trying to save after some time") is tried again at most three times per
// step, then the transaction is rolled back with "Data not saved, try saving
// later on"; that box also answers a transaction that cannot begin. Any
// other failure shows "(Updating DataBase): " with the error, rolls back and
// ends. The result is the error that ended the run, or success.
platform::db::Result SyncTblIds(const QString& cnYear);

}  // namespace schemes
