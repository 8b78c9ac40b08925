#include "platform/settings.h"

#include <QSettings>

#include "platform/files.h"

namespace platform::settings {
namespace {

// The password every shipped database of an installation shares. It stands
// here only; callers read it through databasePassword().
const char* const kDefaultDatabasePassword = "qm4718kvp";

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
    settings.sync();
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
