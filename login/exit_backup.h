#pragma once
// The backup offered when the program ends: every database file of the
// program folder copied consistently into "AutoBack-dd-mmm-yyyy".
//
// A shop restores from these folders after a disk or power failure, so a
// folder of that name must never hold a half-copied set. The copies are
// written into "AutoBack-dd-mmm-yyyy.unfinished" and the folder takes its
// real name only once every copy succeeded; an earlier backup of the same
// day is set aside as "AutoBack-dd-mmm-yyyy.replaced" for the moment of the
// swap and removed after it, marked unfinished (login/backup_set.h) before
// its first file goes. A database that cannot be read (damaged, or
// locked away) does not stop the others: the new folder keeps that file's
// copy from the earlier backup of the day, if there is one, and the file is
// named to the user. A backup that fails as a whole leaves the earlier one
// as it was. What an exit killed halfway leaves behind is put right at the
// next start of the program, and by the next backup before it starts.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace login {

struct AutoBackup {
    QString folder;         // the day's backup folder; empty when none was made
    QStringList notCopied;  // the databases it holds no new copy of
};

// Copies every .mdb and .sdb file of the folder into the day's backup
// folder, replacing an earlier backup of the same day once the copies are
// made; a file that cannot be copied keeps its earlier copy of the day and
// is listed. When the folder cannot be made at all, no folder is given and
// every database is listed (nothing is shown: the exit goes on either way).
AutoBackup TakeAutoBackup(const QString& programFolder, const QDate& day);

// Throws away a backup folder left half written, and a day's earlier backup
// left set aside: dropped when its successor took the name or its removal
// had begun, else given its name back. A restore's safety folder left half
// written goes too; a whole one stays.
void TidyInterruptedBackups(const QString& programFolder);

// Called with n before the n-th database of a backup folder being removed
// goes (from 0), so that a test can stop the program there; empty for none.
void SetBeforeBackupRemovalHook(std::function<void(int)> hook);

// The box text that names the files a backup could not copy; empty when it
// copied them all.
QString NotCopiedMessage(const QStringList& notCopied);

// Whether a file name is one of the program's databases (.mdb or .sdb).
bool IsDatabaseFile(const QString& fileName);

}  // namespace login
