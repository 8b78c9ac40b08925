/*
 * Keeps the state of a backup folder in one small text file inside it, whose mere existence means
 * that the set is unfinished. Marking writes the file, reading turns its lines back into the same
 * list, and clearing deletes it, so writer and reader must agree on the line format.
 */
#include "login/backup_set.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace login {

namespace {

const QString kMark = QStringLiteral("backup.unfinished");

QString markPath(const QString& folder) {
    return QDir(folder).filePath(kMark);
}

}  // namespace

// SHA-1 as 40 hex digits, so it holds neither the tab nor the line break that separate the mark's
// entries.
QByteArray CopyFingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex();
}

// One line a file: its name, then a tab and its copy's fingerprint when known.
bool MarkUnfinishedBackup(const QString& folder, const QList<MarkedCopy>& copies) {
    QByteArray lines;
    for (const MarkedCopy& copy : copies) {
        lines += copy.name.toUtf8();
        if (!copy.fingerprint.isEmpty()) lines += '\t' + copy.fingerprint;
        lines += '\n';
    }
    // QSaveFile replaces an older mark only in commit(), which also reports a failed write.
    QSaveFile mark(markPath(folder));
    if (!mark.open(QIODevice::WriteOnly)) return false;
    mark.write(lines);
    return mark.commit();
}

bool MarkUnfinishedBackup(const QString& folder, const QStringList& names) {
    QList<MarkedCopy> copies;
    for (const QString& name : names) copies.append({name, {}});
    return MarkUnfinishedBackup(folder, copies);
}

bool ClearUnfinishedBackupMark(const QString& folder) {
    const QString path = markPath(folder);
    return !QFile::exists(path) || QFile::remove(path);
}

std::optional<QList<MarkedCopy>> UnfinishedBackupCopies(const QString& folder) {
    QFile mark(markPath(folder));
    if (!mark.exists()) return std::nullopt;
    QList<MarkedCopy> copies;
    // A mark that exists but cannot be read still counts as one: the answer is an empty list, not
    // nullopt.
    if (!mark.open(QIODevice::ReadOnly)) return copies;
    for (const QByteArray& line : mark.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            copies.append({QString::fromUtf8(line), {}});
        else
            copies.append({QString::fromUtf8(line.left(tab)), line.mid(tab + 1)});
    }
    return copies;
}

}  // namespace login
