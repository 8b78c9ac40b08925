#pragma once
// Brings a database file made by an older version up to the structure that
// the program's own script for it makes today: every table, column and index
// of the script that the file lacks is made (a column at the table's end, a
// table with the script's columns and shipped rows, an index under the
// script's name, with the planner's figures the script ships for it);
// nothing the file has is touched. What is there already is found by
// looking, so a second run changes nothing.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace utilities {

// An open connection and the script of data/ that its file is made from.
struct ScriptedFile {
    QString connection;
    QString script;
};

// The files of the open company and year that the update brings up to date,
// in the order it does them.
QList<ScriptedFile> UpdatedFiles();

// What one file lacked: "table T", "column T.C", "index I", "figures I".
struct StructureChanges {
    QStringList made;
};

// Adds what the file lacks of the reference file attached to its connection
// under the schema name "tmpl" (see AttachedReference). Runs inside the
// caller's transaction.
platform::db::Result AddMissingStructure(const QString& connection, StructureChanges* changes);

// The reference file of a script, made in a temporary folder and attached to
// the connection as "tmpl" while the object lives (attach and detach happen
// outside any transaction).
class AttachedReference {
  public:
    AttachedReference(const QString& connection, const QString& referencePath);
    ~AttachedReference();
    AttachedReference(const AttachedReference&) = delete;
    AttachedReference& operator=(const AttachedReference&) = delete;
    const platform::db::Result& attached() const { return attached_; }

  private:
    QString connection_;
    platform::db::Result attached_;
};

}  // namespace utilities
