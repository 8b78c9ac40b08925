#pragma once
// The backup offered when the program ends: every database file of the
// program folder copied consistently into "AutoBack-dd-mmm-yyyy".
//
// A shop restores from these folders after a disk or power failure, so a
// folder of that name must never hold a half-copied set. The copies are
// written into "AutoBack-dd-mmm-yyyy.unfinished" and the folder takes its
// real name only once every copy succeeded; an earlier backup of the same
// day is set aside as "AutoBack-dd-mmm-yyyy.replaced" for the moment of the
// swap and removed after it. A backup that fails leaves the earlier one as
// it was. What an exit killed halfway leaves behind is put right by the next
// backup, before it starts.

#include <QDate>
#include <QString>

namespace login {

// Copies every .mdb and .sdb file of the folder into the day's backup
// folder, replacing an earlier backup of the same day only when every copy
// succeeded. Returns the backup folder when it is whole, else an empty text
// (nothing is shown: the exit goes on either way).
QString TakeAutoBackup(const QString& programFolder, const QDate& day);

// Whether a file name is one of the program's databases (.mdb or .sdb).
bool IsDatabaseFile(const QString& fileName);

}  // namespace login
