#include "platform/settings.h"

#include <QFile>
#include <QSettings>

#include "platform/files.h"

namespace platform::settings {
namespace {

// The password every shipped database of an installation shares. It stands
// here only; callers read it through databasePassword().
const char* const kDefaultDatabasePassword = "qm4718kvp";

// Writes the settings and leaves the file to its owner alone.
void save(QSettings& settings) {
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

QString filePath() {
    return files::inProgramFolder(QStringLiteral("orvane24.ini"));
}

QVariant value(const QString& key, const QVariant& defaultValue) {
    const QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

void setValue(const QString& key, const QVariant& value) {
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    save(settings);
}

void remove(const QString& key) {
    QSettings settings(filePath(), QSettings::IniFormat);
    if (!settings.contains(key)) return;
    settings.remove(key);
    save(settings);
}

QString databasePassword() {
    return value(QStringLiteral("Database/Password"), QString::fromLatin1(kDefaultDatabasePassword))
        .toString();
}

QString webServer() {
    return value(QStringLiteral("Web/Server")).toString();
}
QString webCatalog() {
    return value(QStringLiteral("Web/Catalog")).toString();
}
QString webPassword() {
    return value(QStringLiteral("Web/Password")).toString();
}

}  // namespace platform::settings
