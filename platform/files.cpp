#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QUuid>
#include <memory>

#include "platform/db.h"

namespace platform::files {
namespace {

QString g_programFolder;

}  // namespace

QString programFolder() {
    if (!g_programFolder.isEmpty()) return g_programFolder;
    const QString env = qEnvironmentVariable("ORVANE_HOME");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setProgramFolder(const QString& folder) {
    g_programFolder = QDir::cleanPath(folder);
}

QString inProgramFolder(const QString& fileName) {
    return resolveCase(QDir(programFolder()).filePath(fileName));
}

QString resolveCase(const QString& path) {
    if (QFileInfo::exists(path)) return path;
    const QFileInfo info(path);
    const QDir dir = info.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return path;
}

QString dataText(const QString& name) {
    QFile file(QStringLiteral(":/data/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QList<ShippedDatabase> shippedDatabases() {
    QList<ShippedDatabase> list;
    const QStringList lines = dataText(QStringLiteral("manifest.txt")).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() >= 2) list.append({parts[0], parts[1]});
    }
    return list;
}

db::Result createDatabaseFromScript(const QString& path, const QString& scriptName) {
    const QString script = dataText(scriptName);
    if (script.isEmpty())
        return db::DbError{2, QStringLiteral("The script %1 is missing.").arg(scriptName)};
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    {
        QFile touch(partial);
        if (!touch.open(QIODevice::WriteOnly))
            return db::DbError{3, QStringLiteral("Cannot create %1.").arg(partial)};
    }
    // A new file is made without a journal and without waiting on the disk:
    // if the run is interrupted the partial file is simply made again.
    db::PrivateConnection connection(partial, db::OpenMode::NewFile);
    db::Result made = connection.opened();
    if (made)
        made = db::execScript(connection.name(),
                              QStringLiteral("BEGIN;\n") + script + QStringLiteral("\nCOMMIT;"));
    db::close(connection.name());
    // Only a complete database takes the real name, so a failure never leaves
    // a half-made file that would pass for a good one.
    if (made && !QFile::rename(partial, path))
        made = db::DbError{3, QStringLiteral("Cannot rename %1.").arg(partial)};
    if (!made) QFile::remove(partial);
    return made;
}

db::Result createMissingDatabases(const QString& folder) {
    const bool isNew = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return db::DbError{3, QStringLiteral("Cannot create the folder %1.").arg(folder)};
    // The folder holds the settings with their passwords and every database:
    // nobody but its owner reads it.
    if (isNew)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const ShippedDatabase& shipped : shippedDatabases()) {
        const QString path = resolveCase(QDir(folder).filePath(shipped.fileName));
        if (QFileInfo::exists(path)) continue;
        if (db::Result made = createDatabaseFromScript(path, shipped.script); !made) return made;
    }
    return installMissingReportTemplates(folder);
}

namespace {

// A shipped file copied as the databases are made, without waiting on the
// disk for each (QFile::copy does, once per template of a first start): if
// the run is interrupted, the partial file is simply made again.
bool copyWithoutWaiting(const QString& from, const QString& to) {
    QFile source(from), target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = source.readAll();
    return target.write(bytes) == bytes.size() && target.flush();
}

}  // namespace

db::Result installMissingReportTemplates(const QString& folder) {
    const QDir shipped(QStringLiteral(":/data/reports"));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const QString path = resolveCase(QDir(folder).filePath(name));
        if (QFileInfo::exists(path)) continue;
        const QString partial = path + QStringLiteral(".new");
        QFile::remove(partial);
        if (!copyWithoutWaiting(shipped.filePath(name), partial) ||
            !QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner) ||
            !QFile::rename(partial, path)) {
            QFile::remove(partial);
            return db::DbError{3,
                               QStringLiteral("Cannot install the report template %1.").arg(name)};
        }
    }
    return {};
}

db::Result copyDatabase(const QString& from, const QString& to) {
    QFile::remove(to);
    db::PrivateConnection connection(from);
    if (!connection.isOpen()) return connection.opened();
    return db::exec(connection.name(), QStringLiteral("VACUUM INTO ?"), {to});
}

namespace {

const QString kLockSuffix = QStringLiteral(".running.lock");

std::unique_ptr<QLockFile>& ownLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
QString& ownLockPath() {
    static QString path;
    return path;
}

}  // namespace

bool HoldProgramLock() {
    if (ownLock()) return true;
    const QString path =
        inProgramFolder(QUuid::createUuid().toString(QUuid::WithoutBraces) + kLockSuffix);
    auto lock = std::make_unique<QLockFile>(path);
    // Held as long as the program runs, however long that is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    ownLock() = std::move(lock);
    ownLockPath() = path;
    return true;
}

void ReleaseProgramLock() {
    ownLock().reset();
    ownLockPath().clear();
}

bool OtherProgramHoldsFolder() {
    const QDir folder(programFolder());
    const QStringList names =
        folder.entryList({QLatin1Char('*') + kLockSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (path == ownLockPath()) continue;
        QLockFile other(path);
        other.setStaleLockTime(0);
        // A lock the holder left when it died is taken over and let go.
        if (other.tryLock(0)) {
            other.unlock();
            continue;
        }
        if (other.error() == QLockFile::LockFailedError) return true;
    }
    return false;
}

}  // namespace platform::files
