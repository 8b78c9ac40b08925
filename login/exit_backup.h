#pragma once
// The backup offered when the program ends: every database file of the
// program folder copied consistently into "AutoBack-dd-mmm-yyyy".

#include <QDate>
#include <QString>

namespace login {

// Copies every .mdb and .sdb file of the folder into the day's backup
// folder, replacing the files of an earlier backup of the same day; files
// that cannot be copied are skipped. Returns the backup folder.
QString TakeAutoBackup(const QString& programFolder, const QDate& day);

// Whether a file name is one of the program's databases (.mdb or .sdb).
bool IsDatabaseFile(const QString& fileName);

}  // namespace login
