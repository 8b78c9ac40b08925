#pragma once
// Data access: the named SQLite connections of the program, statements with
// bound values, transactions, and the error of a failed call returned with
// it. Only this module opens, closes and configures connections.

#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <initializer_list>

struct sqlite3_stmt;

namespace platform::db {

// Names of the shared connections; the second names
// (cnSys2, cnMst2, ...) stand for the very same connections.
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
// error boxes show them. The description is this program's own words for
// what failed; the provider's text (the detail) is logged, not shown.
// Busy/locked and constraint conditions are told apart so that screens can
// show their own messages for them.
struct DbError {
    int number = 0;
    QString description;
    QString source = QStringLiteral("SQLite");
    QString detail;           // the provider's own text, for the log and checks
    bool busy = false;        // another connection holds the lock
    bool constraint = false;  // duplicate key or other constraint
    bool isError() const { return number != 0 || !description.isEmpty(); }
    // Whether the provider's text says this (a missing table, a commit
    // after the transaction ended), whatever words the boxes show.
    bool providerSays(QLatin1StringView words) const {
        return detail.contains(words, Qt::CaseInsensitive);
    }
};

// The outcome of a data-access call: success, or the error the call met.
// The error travels with the call, never in a variable of the program, so
// that nothing run in between (a timer's query while a box is open) can
// change what a caller reports.
class Result {
  public:
    Result() = default;
    Result(DbError error) : error_(std::move(error)) {}  // NOLINT: a failure is a result
    bool ok() const { return !error_.isError(); }
    operator bool() const { return ok(); }  // NOLINT: reads as the success of the call
    const DbError& error() const { return error_; }

  private:
    DbError error_;
};

// How a connection is opened: a shared database (write-ahead log, a busy
// timeout), a file being made from nothing, written without a journal and
// without waiting on the disk (made again if the run is interrupted), or a
// file that is only read (a source the user prepared), left as it is.
enum class OpenMode { Shared, NewFile, ReadOnly };

// Hands a call's result to a caller that asked for it (to may be null).
inline void passOn(Result* to, const Result& result) {
    if (to) *to = result;
}

// Whether commits wait until the disk holds them (the default, so that no
// saved bill is lost to a power cut). Test programs, whose files are thrown
// away, switch it off for the connections they open afterwards.
void SetWaitForDisk(bool wait);

// Opens (or reopens) the named connection on an SQLite file, with a busy
// timeout and the Jet-style SQL functions registered.
Result open(const QString& name, const QString& path, OpenMode mode = OpenMode::Shared);

// A database server of another engine, reached through a Qt SQL driver
// ("QPSQL", "QODBC" ...): the central server that locations register on.
// A port of 0 leaves the driver's own.
struct ServerAddress {
    QString driver;
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;
};
// Opens (or reopens) the named connection on the server; an address without
// driver or host, a driver that is not installed and a refused login are
// failures. The password is handed to the driver only, never logged.
Result openServer(const QString& name, const ServerAddress& address);

// Whether the connection's database has the table (any case).
bool hasTable(const QString& name, const QString& table);
void close(const QString& name);
bool isOpen(const QString& name);
QString filePath(const QString& name);
QSqlDatabase database(const QString& name);

// Runs a statement with values bound to its '?' or ':name' placeholders.
Result exec(const QString& name, const QString& sql, const QVariantList& values = {});
Result exec(QSqlQuery& query, const QVariantList& values = {});

// Runs a SELECT forward-only into *query (a closed connection, bad SQL and a
// failed run are all failures).
Result select(const QString& name, const QString& sql, const QVariantList& values,
              QSqlQuery* query);

// A prepared query on the connection; reuse it for hot lookups. A query that
// did not prepare holds its error (lastError() of the query).
QSqlQuery prepare(const QString& name, const QString& sql);
// Whether a query of prepare() is ready to run on the connection, with the
// reason when not.
Result preparedResult(const QString& name, const QSqlQuery& query);

// A statement that writes many rows, one run per row (the rows of a report
// work table), or reads many: prepared once and its values bound by position
// straight into the engine, and its columns read straight from it, without
// the per-value cost of QSqlQuery. A connection of another engine runs it
// through QSqlQuery. Keep it no longer than its connection is open.
class RowStatement {
  public:
    RowStatement(const QString& name, const QString& sql);
    ~RowStatement();
    RowStatement(const RowStatement&) = delete;
    RowStatement& operator=(const RowStatement&) = delete;
    // Whether it prepared, with the reason when not.
    const Result& prepared() const { return prepared_; }
    // Binds the values and runs it; a select stands on its first row then.
    Result run(const QVariantList& values);

    // A value of runCells: Null, a whole number, a number, or UTF-8 text
    // whose bytes outlive the call. For writes of very many rows, where
    // making a QVariant and a UTF-8 copy of each text costs more than the
    // write itself; the bindings are cleared after the step, so not for a
    // select.
    struct Cell {
        enum class Kind : quint8 { Null, Integer, Real, Text };
        Kind kind = Kind::Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView text;
        Cell() = default;
        Cell(qint32 v) : kind(Kind::Integer), integer(v) {}
        Cell(double v) : kind(Kind::Real), real(v) {}
        Cell(QByteArrayView v) : kind(Kind::Text), text(v) {}
    };
    Result runCells(std::initializer_list<Cell> cells);

    // Reading a select: whether it stands on a row, and the move to the next
    // one (false at the end, or on a failure, which stepped() holds).
    bool hasRow() const { return hasRow_; }
    bool next();
    const Result& stepped() const { return stepped_; }
    // A column of the current row: a text (null for Null), or a number (0
    // for Null; a text is read by its leading number).
    QString text(int col) const;
    double number(int col) const;
    // Appends a column's text as its UTF-8 bytes (a number as SQLite writes
    // it out, nothing for Null), without making a QString: for reads of
    // very many rows whose texts go on to a write.
    void appendBytes(int col, QByteArray* to) const;
    // Whether a column of the current row is Null (also off a row).
    bool isNull(int col) const;

  private:
    Result step();

    QString name_;
    QString sql_;
    sqlite3_stmt* statement_ = nullptr;
    QSqlQuery fallback_;
    Result prepared_;
    Result stepped_;
    bool hasRow_ = false;
};

// Runs several statements separated by ';' (scripts of data/); stops at the
// first failure.
Result execScript(const QString& name, const QString& script);

// The error of a closed connection, as every call on one reports it.
DbError closedError();
// Whether a query's rows were read to the end without a failure; a failure
// met while stepping is logged with the query, as a failed statement is.
Result readEnd(const QSqlQuery& query);
DbError toDbError(const class QSqlError& error);

// One transaction of a connection, begun IMMEDIATE so that keys taken as the
// maximum plus one inside it cannot collide between counters. It is rolled
// back when it goes out of scope uncommitted, so no early return can leave a
// transaction open.
class Transaction {
  public:
    explicit Transaction(const QString& name);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether BEGIN succeeded, with its error when not.
    const Result& begun() const { return begun_; }
    // Commits; a failed commit rolls back, and the result tells why.
    Result commit();
    // Undoes the writes now (also when the object goes away uncommitted).
    void rollback();

  private:
    QString name_;
    Result begun_;
    bool open_ = false;
};

// Runs the writes in one transaction of the connection: committed when they
// all succeed, else rolled back, and the result is the first failure (also a
// failure to begin, when nothing is undone).
Result inTransaction(const QString& name, const std::function<Result()>& writes);

// A transaction nested in the one the connection has open: a savepoint, so
// that a part of a save (the bill-wise rows of a document) can be undone on
// its own while the caller's commit or rollback still decides the whole.
// Without an open transaction it is one of its own, begun IMMEDIATE.
// Committing releases the savepoint; rolling back, or leaving the scope
// uncommitted, undoes only the writes made since it began.
class Savepoint {
  public:
    explicit Savepoint(const QString& name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    const Result& begun() const { return begun_; }
    Result commit();
    void rollback();

  private:
    QString name_;
    QString savepoint_;  // empty when it is the outermost transaction
    Result begun_;
    bool open_ = false;
};

// As inTransaction, nested in the connection's open transaction.
Result inSavepoint(const QString& name, const std::function<Result()>& writes);

// A private connection to another file (merge, import, company creation):
// opened under a unique name and closed when the object goes away.
class PrivateConnection {
  public:
    explicit PrivateConnection(const QString& path, OpenMode mode = OpenMode::Shared);
    // Why it did not open, when it did not.
    const Result& opened() const { return opened_; }
    ~PrivateConnection();
    PrivateConnection(const PrivateConnection&) = delete;
    PrivateConnection& operator=(const PrivateConnection&) = delete;
    bool isOpen() const { return opened_.ok(); }
    const QString& name() const { return name_; }

  private:
    QString name_;
    Result opened_;
};

}  // namespace platform::db
