#include "utilities/backup_restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <filesystem>
#include <system_error>

#include "login/backup_set.h"
#include "login/exit_backup.h"
#include "platform/database_swap.h"
#include "platform/db.h"
#include "platform/failure_log.h"
#include "platform/files.h"
#include "utilities/step_failure.h"

namespace utilities {

namespace db = platform::db;

namespace {

const QString kPartial = login::kPartialCopySuffix;

std::function<void(int)>& beforeRenameHook() {
    static std::function<void(int)> hook;
    return hook;
}

std::function<void(int)>& beforeCopyHook() {
    static std::function<void(int)> hook;
    return hook;
}

QString failuresText(const QString& heading, const QList<CopyFailure>& failures) {
    QString text = heading;
    for (const CopyFailure& f : failures)
        text += QStringLiteral("\r\n") + f.file + QStringLiteral(": ") + f.error;
    return text;
}

bool sameFolder(const QString& a, const QString& b) {
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

// Consistent copies of the named files of one folder, each to the path the
// function gives; on any failure the copies made are removed.
QList<CopyFailure> copyAll(const QString& fromFolder, const QStringList& names,
                           const std::function<QString(const QString&)>& copyPath) {
    QList<CopyFailure> failures;
    QStringList made;
    for (const QString& name : names) {
        const QString to = copyPath(name);
        const db::Result r = platform::files::copyDatabase(QDir(fromFolder).filePath(name), to);
        if (r)
            made << to;
        else
            failures.append(
                {name, FailureWords(QStringLiteral("(Copying ") + name + QStringLiteral(") "),
                                    QStringLiteral("This file could not be copied."), r.error())});
    }
    if (!failures.isEmpty())
        for (const QString& path : made) QFile::remove(path);
    return failures;
}

bool opensAsDatabase(const QString& path) {
    db::PrivateConnection connection(path, db::OpenMode::ReadOnly);
    if (!connection.isOpen()) return false;
    QSqlQuery q;
    return db::select(connection.name(), QStringLiteral("Select count(*) from sqlite_master"), {},
                      &q) &&
           q.next();
}

// The files of a set marked unfinished that do not hold the set's copy:
// missing, or holding other content than the copy the mark fingerprinted.
// A mark without fingerprints (an exit backup's, or a removal's) can tell an
// older copy only by the new one still waiting beside it; when nothing
// shows which file is wrong, it names every file of the set.
QList<CopyFailure> filesNotOfTheSet(const QString& source, const QList<login::MarkedCopy>& set) {
    const QDir dir(source);
    QList<CopyFailure> wrong;
    bool fingerprinted = false;
    for (const login::MarkedCopy& copy : set) {
        const QString path = dir.filePath(copy.name);
        fingerprinted = fingerprinted || !copy.fingerprint.isEmpty();
        if (!QFileInfo::exists(path))
            wrong.append({copy.name, QStringLiteral("This file is missing from the backup.")});
        else if (copy.fingerprint.isEmpty() ? QFileInfo::exists(path + kPartial)
                                            : login::CopyFingerprint(path) != copy.fingerprint)
            wrong.append({copy.name, QStringLiteral("Its new copy was never put in place; the "
                                                    "folder holds an older copy.")});
    }
    if (wrong.isEmpty() && !fingerprinted)
        for (const login::MarkedCopy& copy : set)
            wrong.append({copy.name, QStringLiteral("This copy may be from another backup than "
                                                    "the others.")});
    return wrong;
}

// Why the folder cannot be restored: a backup in it stopped before its set
// was whole (the files not of the set follow), or it holds no database at
// all; nothing when it holds a whole set.
QList<CopyFailure> refusal(const QString& source, const QStringList& databases) {
    if (const std::optional<QList<login::MarkedCopy>> set = login::UnfinishedBackupCopies(source)) {
        QList<CopyFailure> wrong = filesNotOfTheSet(source, *set);
        if (!wrong.isEmpty())
            wrong.prepend({source, QStringLiteral("The backup in this folder stopped before it "
                                                  "finished, so its files are not one set. "
                                                  "Nothing was restored.")});
        return wrong;
    }
    if (databases.isEmpty())
        return {{source, QStringLiteral("This folder holds no whole backup of the database "
                                        "files. Nothing was restored.")}};
    return {};
}

// The folder that keeps this restore's safety copy: the day's, or when an
// earlier restore of the day has it, the first free one numbered after it.
QString freeSafetyFolder(const QString& programFolder, const QDate& day) {
    const QString first = RestoreSafetyFolder(programFolder, day);
    QString folder = first;
    for (int n = 2; QFileInfo::exists(folder); ++n) folder = first + u'-' + QString::number(n);
    return folder;
}

// The name the program folder already uses for the file (whatever the case).
QString targetName(const QString& programFolder, const QString& name) {
    return QFileInfo(platform::files::resolveCase(QDir(programFolder).filePath(name))).fileName();
}

}  // namespace

QStringList DatabaseFilesIn(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (login::IsDatabaseFile(name)) names << name;
    return names;
}

QList<CopyFailure> BackUpDatabases(const QString& programFolder, const QString& destination) {
    if (sameFolder(programFolder, destination)) return {};
    if (!QDir().mkpath(destination))
        return {{destination, QStringLiteral("The folder cannot be made.")}};
    const QStringList names = DatabaseFilesIn(programFolder);
    const QDir to(destination);
    QList<CopyFailure> failures =
        copyAll(programFolder, names, [&to, n = 0](const QString& name) mutable {
            if (beforeCopyHook()) beforeCopyHook()(n++);
            return to.filePath(name) + kPartial;
        });
    if (!failures.isEmpty()) return failures;
    // From here until every copy has its name the folder holds no whole set;
    // the mark knows each new copy, so a restore can tell which are in place.
    QList<login::MarkedCopy> copies;
    for (const QString& name : names)
        copies.append({name, login::CopyFingerprint(to.filePath(name) + kPartial)});
    if (!login::MarkUnfinishedBackup(destination, copies)) {
        for (const QString& name : names) QFile::remove(to.filePath(name) + kPartial);
        return {{destination, QStringLiteral("The folder cannot be written.")}};
    }
    for (int i = 0; i < names.size(); ++i) {
        if (beforeRenameHook()) beforeRenameHook()(i);
        const QString& name = names[i];
        std::error_code error;
        std::filesystem::rename((to.filePath(name) + kPartial).toStdString(),
                                to.filePath(name).toStdString(), error);
        if (error) {
            platform::failure_log::logNote(QStringLiteral("(Backing up ") + name +
                                           QStringLiteral(") ") +
                                           QString::fromStdString(error.message()));
            failures.append({name, QStringLiteral("Its new copy could not take its name; the "
                                                  "folder holds no whole backup until the next "
                                                  "one.")});
        }
    }
    if (failures.isEmpty() && !login::ClearUnfinishedBackupMark(destination))
        failures.append({destination, QStringLiteral("The folder cannot be written.")});
    return failures;
}

void SetBeforeBackupRenameHook(std::function<void(int)> hook) {
    beforeRenameHook() = std::move(hook);
}

void SetBeforeBackupCopyHook(std::function<void(int)> hook) {
    beforeCopyHook() = std::move(hook);
}

QString BackupOutcomeText(const QList<CopyFailure>& failures) {
    if (failures.isEmpty()) return QStringLiteral("Completed back up of data");
    return failuresText(QStringLiteral("Back up of data is not complete."), failures);
}

QString RestoreSafetyFolder(const QString& programFolder, const QDate& day) {
    return QDir(programFolder)
        .filePath(QString(login::kSafetyFolderPrefix) +
                  QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy")));
}

RestoreOutcome RestoreDatabases(const QString& programFolder, const QString& source,
                                const QDate& day, const std::function<void()>& closeConnections,
                                const std::function<void()>& reopen) {
    RestoreOutcome out;
    QStringList names;
    for (const QString& name : DatabaseFilesIn(source))
        if (opensAsDatabase(QDir(source).filePath(name))) names << name;
    out.failures = refusal(source, names);
    if (!out.failures.isEmpty()) return out;
    out.safetyFolder = freeSafetyFolder(programFolder, day);
    out.failures = BackUpDatabases(programFolder, out.safetyFolder);
    if (!out.failures.isEmpty() || sameFolder(programFolder, source)) return out;
    QStringList targets;
    for (const QString& name : names) targets << targetName(programFolder, name);
    const QDir program(programFolder);
    out.failures = copyAll(source, names, [&](const QString& name) {
        return platform::files::PendingCopyPath(program.filePath(targetName(programFolder, name)));
    });
    if (!out.failures.isEmpty()) return out;
    if (closeConnections) closeConnections();
    const db::Result swapped = platform::files::SwapInPendingCopies(programFolder, targets);
    if (reopen) reopen();
    if (!swapped) {
        out.failures.append(
            {programFolder,
             FailureWords(QStringLiteral("(Restoring) "),
                          QStringLiteral("The restored files could not all be put in place; the "
                                         "next start of the program finishes the restore."),
                          swapped.error())});
        return out;
    }
    out.restored = targets;
    return out;
}

QString RestoreOutcomeText(const RestoreOutcome& outcome) {
    if (outcome.failures.isEmpty()) return QStringLiteral("Completed restoring of data");
    return failuresText(QStringLiteral("Restoring of data is not complete."), outcome.failures);
}

}  // namespace utilities
