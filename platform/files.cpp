#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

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

bool createDatabaseFromScript(const QString& path, const QString& scriptName) {
    const QString script = dataText(scriptName);
    if (script.isEmpty()) {
        db::setLastError({2, QStringLiteral("The script %1 is missing.").arg(scriptName)});
        return false;
    }
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    {
        QFile touch(partial);
        if (!touch.open(QIODevice::WriteOnly)) {
            db::setLastError({3, QStringLiteral("Cannot create %1.").arg(partial)});
            return false;
        }
    }
    db::PrivateConnection connection(partial);
    // One transaction for the whole script: making a database takes a fraction
    // of the time it takes statement by statement.
    bool ok = connection.isOpen() &&
              db::execScript(connection.name(),
                             QStringLiteral("BEGIN;\n") + script + QStringLiteral("\nCOMMIT;"));
    if (ok) ok = db::exec(connection.name(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    db::close(connection.name());
    // Only a complete database takes the real name, so a failure never leaves
    // a half-made file that would pass for a good one.
    if (ok) ok = QFile::rename(partial, path);
    if (!ok) QFile::remove(partial);
    return ok;
}

bool createMissingDatabases(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        db::setLastError({3, QStringLiteral("Cannot create the folder %1.").arg(folder)});
        return false;
    }
    for (const ShippedDatabase& shipped : shippedDatabases()) {
        const QString path = resolveCase(QDir(folder).filePath(shipped.fileName));
        if (QFileInfo::exists(path)) continue;
        if (!createDatabaseFromScript(path, shipped.script)) return false;
    }
    return true;
}

bool copyDatabase(const QString& from, const QString& to) {
    QFile::remove(to);
    db::PrivateConnection connection(from);
    if (!connection.isOpen()) return false;
    return db::exec(connection.name(), QStringLiteral("VACUUM INTO ?"), {to});
}

}  // namespace platform::files
