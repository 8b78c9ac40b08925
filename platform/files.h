#pragma once
// The program folder and the database files in it.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace platform::files {

// The folder that holds the databases, templates and print files: ORVANE_HOME
// when set, else the per-user data folder. Tests set their own.
QString programFolder();
void setProgramFolder(const QString& folder);

// The path of a file of the program folder ("VXSYSDB.MDB" -> folder/VXSYSDB.MDB).
QString inProgramFolder(const QString& fileName);

// The existing file whose name matches without regard to case, else the path
// as given: stored file names were written on a system that ignores case.
QString resolveCase(const QString& path);

// Creates every shipped database and template of the program folder that is
// missing, from the SQL scripts compiled into the program; fails with the
// reason when one cannot be made.
db::Result createMissingDatabases(const QString& folder);

// Copies every report template compiled into the program (data/reports/)
// that the folder lacks; templates already there are kept as they are.
db::Result installMissingReportTemplates(const QString& folder);

// Makes one database file from one compiled script (replacing nothing: the
// file must not exist yet).
db::Result createDatabaseFromScript(const QString& path, const QString& scriptName);

// The text of a compiled data file ("system.sql"); empty when there is none.
QString dataText(const QString& name);

// The shipped database names with their scripts, as data/manifest.txt lists them.
struct ShippedDatabase {
    QString fileName;
    QString script;
};
QList<ShippedDatabase> shippedDatabases();

// Copies a database file consistently, even while it is open elsewhere.
db::Result copyDatabase(const QString& from, const QString& to);

// Each running program holds a lock file of its own in the program folder;
// a maintenance utility that rewrites or deletes data first makes sure no
// other live program holds one. A lock file left by a program that died on
// this computer counts for nothing and is removed.
bool HoldProgramLock();
void ReleaseProgramLock();
bool OtherProgramHoldsFolder();

}  // namespace platform::files
