#pragma once
// Program settings, kept in "orvane24.ini" in the program folder: the common
// database password (handed to features that need it; never log or show it)
// and the remote registration server, which has no built-in value. The file
// holds passwords, so every write leaves it readable and writable by its
// owner only.

#include <QString>
#include <QVariant>

#include "platform/db.h"

namespace platform::settings {

// The settings file of the program folder of the moment.
QString filePath();

QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
void setValue(const QString& key, const QVariant& value);
// Takes the key out of the file (nothing is written when it is not there).
void remove(const QString& key);

// "Database/Password"; the shipped databases' password when not set.
QString databasePassword();

// "Web/Server" (host, a comma and the port), "Web/Catalog", "Web/Password";
// empty until the installation sets them.
QString webServer();
QString webCatalog();
QString webPassword();
// "Web/Driver" (the Qt SQL driver: QODBC for SQL Server, QPSQL for
// PostgreSQL) and "Web/User" (the login name); empty until set.
QString webDriver();
QString webUser();

// The central server that locations register on, from the five "Web/" keys.
platform::db::ServerAddress registrationServer();

}  // namespace platform::settings
