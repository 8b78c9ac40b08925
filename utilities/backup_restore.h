#pragma once
// Backup and restore of the database files of the program folder. Every
// copy is consistent (each database read through SQLite, never copied as the
// raw file of an open database) and written under a temporary name that
// takes the real one only once every copy of the set is whole; while the
// copies take their names the folder carries the mark of an unfinished
// backup (login/backup_set.h), so that one killed then is never restored. A
// restore takes a safety copy of the present files first, then writes the restored
// files beside their targets and swaps them in as one set
// (platform/database_swap.h), with the program's connections closed.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace utilities {

struct CopyFailure {
    QString file;
    QString error;
};

// The database files (.mdb, .sdb, any case) directly in the folder, by name.
QStringList DatabaseFilesIn(const QString& folder);

// Copies every database file of the program folder into the destination,
// replacing older copies of the same names only once all are whole; the
// program folder itself copies nothing. The files not copied come back (and
// then no older copy is replaced).
QList<CopyFailure> BackUpDatabases(const QString& programFolder, const QString& destination);
QString BackupOutcomeText(const QList<CopyFailure>& failures);

// Called with n before the n-th copy of a backup takes its name (from 0), so
// that a test can stop the program there; empty for none.
void SetBeforeBackupRenameHook(std::function<void(int)> hook);
// Likewise before the n-th copy of a backup is made.
void SetBeforeBackupCopyHook(std::function<void(int)> hook);

// The first safety folder of a restore on the day: "NewAutoBack-dd-MMM-yyyy".
// Each later restore of the day keeps its own, numbered after it
// ("NewAutoBack-dd-MMM-yyyy-2", ...), so that no safety copy replaces another.
QString RestoreSafetyFolder(const QString& programFolder, const QDate& day);

struct RestoreOutcome {
    QList<CopyFailure> failures;  // when not empty, nothing was restored
    QStringList restored;         // the names swapped in
    QString safetyFolder;         // where the safety copy went; empty when none was taken
};

// Nothing when the source folder holds no whole set: a backup that stopped
// before it finished (the failures name exactly the files not of its set),
// or no database at all. Else the safety copy into a folder of its own, then
// the source folder's database files (those that open as databases) in
// place of the program folder's files of the same names.
// closeConnections runs just before the swap and reopen after it (also when
// the swap failed).
RestoreOutcome RestoreDatabases(const QString& programFolder, const QString& source,
                                const QDate& day, const std::function<void()>& closeConnections,
                                const std::function<void()>& reopen);
QString RestoreOutcomeText(const RestoreOutcome& outcome);

}  // namespace utilities
