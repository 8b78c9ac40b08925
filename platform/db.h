#pragma once
// Data access: the named SQLite connections of the program, statements with
// bound values, transactions and the error a failed statement leaves behind.
// Only this module opens, closes and configures connections.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace platform::db {

// Names of the shared connections; the second variables of the original
// (cnSys2, cnMst2, ...) are the very same connections.
inline constexpr const char* cnSys = "cnSys";
inline constexpr const char* cnDef = "cnDef";
inline constexpr const char* cnMst = "cnMst";
inline constexpr const char* cnYear = "cnYear";
inline constexpr const char* cnSet = "cnSet";
inline constexpr const char* cnSec = "cnSec";
inline constexpr const char* cnCnt = "cnCnt";
inline constexpr const char* cnWork = "cnWork";
inline constexpr const char* cnFrmt = "cnFrmt";
inline constexpr const char* cnCD = "cnCD";
inline constexpr const char* cnChg = "cnChg";

// What a failed statement reports: a number and a description, as the
// original error boxes show them. Busy/locked and constraint conditions are
// told apart so that screens can show their own messages for them.
struct DbError {
    int number = 0;
    QString description;
    QString source = QStringLiteral("SQLite");
    bool busy = false;        // another connection holds the lock
    bool constraint = false;  // duplicate key or other constraint
    bool isError() const { return number != 0 || !description.isEmpty(); }
};

// Opens (or reopens) the named connection on an SQLite file, with a busy
// timeout and the Jet-style SQL functions registered. Returns false and sets
// lastError() when the file cannot be opened.
bool open(const QString& name, const QString& path);
void close(const QString& name);
bool isOpen(const QString& name);
QString filePath(const QString& name);
QSqlDatabase database(const QString& name);

// Runs a statement with values bound to its '?' or ':name' placeholders.
// On failure returns false and records the error (lastError()).
bool exec(const QString& name, const QString& sql, const QVariantList& values = {});
bool exec(QSqlQuery& query, const QVariantList& values = {});

// Runs a SELECT forward-only into *query (closed connection, bad SQL and a
// failed run all give false and lastError()).
bool select(const QString& name, const QString& sql, const QVariantList& values, QSqlQuery* query);

// A prepared query on the connection; reuse it for hot lookups.
QSqlQuery prepare(const QString& name, const QString& sql);

// Runs several statements separated by ';' (scripts of data/); stops at the
// first failure.
bool execScript(const QString& name, const QString& script);

// Transactions. begin() starts an IMMEDIATE transaction so that keys taken as
// the maximum plus one inside it cannot collide between counters.
bool begin(const QString& name);
bool commit(const QString& name);
// Undoes the open transaction; the failure that led to it stays the last
// error.
bool rollback(const QString& name);

// Runs the writes in one transaction of the connection: committed when they
// all succeed, else rolled back with the failure as the last error. False
// also when the transaction cannot begin (nothing is then undone).
bool inTransaction(const QString& name, const std::function<bool()>& writes);

// The error of the last failed call of this module, and its conversion from
// a Qt error.
DbError lastError();
void setLastError(const DbError& error);
DbError toDbError(const class QSqlError& error);

// A private connection to another file (merge, import, company creation):
// opened under a unique name and closed when the object goes away.
class PrivateConnection {
  public:
    explicit PrivateConnection(const QString& path);
    ~PrivateConnection();
    PrivateConnection(const PrivateConnection&) = delete;
    PrivateConnection& operator=(const PrivateConnection&) = delete;
    bool isOpen() const { return opened_; }
    const QString& name() const { return name_; }

  private:
    QString name_;
    bool opened_ = false;
};

}  // namespace platform::db
