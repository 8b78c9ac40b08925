#pragma once
// This program's own words for a data failure. The data provider's text
// (SQLite's or a server's) names tables, columns and internal states that
// say nothing to a shop; it goes to orvane24.log, and the boxes show what
// failed in words a shop can act on.

#include <QString>
#include <QStringList>

namespace platform::db {

// The words for an SQLite result code (primary or extended), with the
// provider's text to tell a missing table or column from other faults.
QString SqliteFailureWords(int code, const QString& providerText);

// The words for a read-only failure that names the files found read-only
// (the data file, its -wal, its -shm).
QString ReadOnlyFilesWords(const QStringList& files);

// The words of a failure met by a write that follows a document already
// saved (its writes to other files after the commit): the document stands,
// so the words keep the cause and drop any claim that nothing was saved.
QString WordsAfterSave(const QString& description);

// The words for a server's failure: its SQL state, and whether the
// connection itself failed.
QString ServerFailureWords(const QString& sqlState);

}  // namespace platform::db
