/*
 * Moves prepared files over their targets and leaves a marker on disk until the whole set is in
 * place. SwapInPendingCopies writes the marker first and then renames file by file;
 * FinishInterruptedSwap reads the marker at start and repeats the same step for the names still
 * waiting. A pending copy that still exists is what tells both that a file has yet to be swapped.
 */
#include "platform/database_swap.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace platform::files {

namespace {

const QString kMarker = QStringLiteral("restore.pending");
const QString kPendingSuffix = QStringLiteral(".restoring");

// What failed in this program's words; the system's reason is kept as the
// detail, for the log.
db::Result failure(const QString& whatFailed, const QString& reason) {
    db::DbError error;
    error.description = whatFailed;
    error.detail = reason;
    error.source = QStringLiteral("Files");
    return error;
}

// The target's journal files belong to its old content: they go first, so
// that the new file is never read with them.
void removeJournals(const QString& target) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(target + QLatin1String(suffix));
}

db::Result swapOne(const QString& folder, const QString& name) {
    const QString target = QDir(folder).filePath(name);
    const QString pending = PendingCopyPath(target);
    if (!QFile::exists(pending)) return {};
    removeJournals(target);
    std::error_code error;
    // This rename replaces an existing target, which QFile::rename refuses to do.
    std::filesystem::rename(pending.toStdString(), target.toStdString(), error);
    if (error)
        return failure(QStringLiteral("The restored file %1 could not be put in place.").arg(name),
                       QString::fromStdString(error.message()));
    return {};
}

db::Result writeMarker(const QString& folder, const QStringList& names) {
    // QSaveFile puts the marker in place only at commit, so a half-written list does not stand
    // under the marker's name.
    QSaveFile marker(QDir(folder).filePath(kMarker));
    const QString notWritten = QStringLiteral("The restore's list of files could not be written.");
    if (!marker.open(QIODevice::WriteOnly)) return failure(notWritten, marker.errorString());
    marker.write(names.join(QLatin1Char('\n')).toUtf8());
    if (!marker.commit()) return failure(notWritten, marker.errorString());
    return {};
}

QStringList markedNames(const QString& folder) {
    QFile marker(QDir(folder).filePath(kMarker));
    if (!marker.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(marker.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// In the target's own folder, so that the swap is a rename within one directory and copies no
// data.
QString PendingCopyPath(const QString& target) {
    return target + kPendingSuffix;
}

db::Result SwapInPendingCopies(const QString& folder, const QStringList& names) {
    if (names.isEmpty()) return {};
    if (db::Result r = writeMarker(folder, names); !r) return r;
    for (const QString& name : names)
        if (db::Result r = swapOne(folder, name); !r)
            return r;  // the marker stays: finished at start
    QFile::remove(QDir(folder).filePath(kMarker));
    return {};
}

QStringList FinishInterruptedSwap(const QString& folder) {
    const QStringList names = markedNames(folder);
    QStringList swapped;
    for (const QString& name : names) {
        // Of files A, B and C with a kill after A, A has no pending copy left and is skipped; B
        // and C are swapped and returned.
        if (!QFile::exists(PendingCopyPath(QDir(folder).filePath(name)))) continue;
        if (!swapOne(folder, name)) return swapped;  // the marker stays for the next start
        swapped << name;
    }
    QFile::remove(QDir(folder).filePath(kMarker));
    const QDir dir(folder);
    // Reached only when no marked swap failed, so copies still needed by a retry are not deleted.
    for (const QString& left : dir.entryList({QStringLiteral("*") + kPendingSuffix}, QDir::Files))
        QFile::remove(dir.filePath(left));
    return swapped;
}

}  // namespace platform::files
