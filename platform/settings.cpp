#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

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
    // A hand-written "host,port" without quotes reads as a list of two.
    const QVariant server = value(QStringLiteral("Web/Server"));
    if (server.typeId() == QMetaType::QStringList)
        return server.toStringList().join(QLatin1Char(','));
    return server.toString();
}
QString webCatalog() {
    return value(QStringLiteral("Web/Catalog")).toString();
}
QString webPassword() {
    return value(QStringLiteral("Web/Password")).toString();
}
QString webDriver() {
    return value(QStringLiteral("Web/Driver")).toString();
}
QString webUser() {
    return value(QStringLiteral("Web/User")).toString();
}

db::ServerAddress registrationServer() {
    db::ServerAddress address;
    address.driver = webDriver().trimmed();
    // "host,port", as the server's address is written for SQL Server.
    const QString server = webServer().trimmed();
    const qsizetype comma = server.lastIndexOf(QLatin1Char(','));
    address.host = (comma < 0 ? server : server.left(comma)).trimmed();
    if (comma >= 0) address.port = server.mid(comma + 1).trimmed().toInt();
    address.database = webCatalog();
    address.user = webUser();
    address.password = webPassword();
    return address;
}

}  // namespace platform::settings
