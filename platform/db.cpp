#include "platform/db.h"

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "platform/db_error_words.h"
#include "platform/failure_log.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace platform::db {
namespace {

sqlite3* nativeHandle(const QSqlDatabase& database) {
    const QVariant v = database.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

DbError errorOf(int code, const QString& providerText) {
    DbError e;
    e.number = code;
    e.detail = providerText;
    e.description = SqliteFailureWords(code, providerText);
    const int primary = code & 0xff;
    e.busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    e.constraint = primary == SQLITE_CONSTRAINT;
    return e;
}

// The connection a prepared query runs on (looked up only after a failure).
QString connectionOf(const QSqlQuery& query) {
    for (const QString& name : QSqlDatabase::connectionNames())
        if (QSqlDatabase::database(name, false).driver() == query.driver()) return name;
    return {};
}

bool isSqlite(const QString& name) {
    return database(name).driverName() == QLatin1String("QSQLITE");
}

// The Jet-style SQL of the program reaches SQLite translated; a server of
// another engine gets the text as written.
QString sqlFor(const QString& name, const QString& sql) {
    return isSqlite(name) ? translateJetSql(sql) : sql;
}

// A server's error: its SQL state as the number where it is one, the
// driver as the source; class 23 states are constraint violations.
DbError serverError(const QString& name, const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    DbError e;
    bool numeric = false;
    e.number = state.toInt(&numeric);
    if (!numeric || e.number == 0) e.number = 1;
    e.detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    e.description = ServerFailureWords(state);
    e.source = database(name).driverName();
    e.constraint = state.startsWith(QLatin1String("23"));
    return e;
}

// Whether this program may write the file now (its effective rights, which
// a program run by root with its override dropped also obeys).
bool canWrite(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    if (faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0) return true;
    if (errno == EACCES || errno == EROFS || errno == ETXTBSY) return false;
    // A system without the check by effective rights.
    return access(native.constData(), W_OK) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

// The data file and the -wal and -shm files SQLite keeps beside it.
QStringList filesOf(const QString& path) {
    return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

// Those of them that are there and cannot be written.
QStringList readOnlyFiles(const QString& path) {
    QStringList found;
    for (const QString& file : filesOf(path))
        if (QFileInfo::exists(file) && !canWrite(file)) found << QDir::toNativeSeparators(file);
    return found;
}

bool isReadOnlyError(const DbError& error) {
    return error.source == QLatin1String("SQLite") && (error.number & 0xff) == SQLITE_READONLY;
}

// A read-only failure names the files that are read-only, in its words and
// its detail, so that the box and the log say what to set right.
void nameReadOnlyFiles(const QString& name, DbError* error) {
    if (!isReadOnlyError(*error) || !QSqlDatabase::contains(name)) return;
    const QString path = QSqlDatabase::database(name, false).databaseName();
    if (path.isEmpty() || path == QLatin1String(":memory:")) return;
    const QStringList files = readOnlyFiles(path);
    if (files.isEmpty()) return;
    error->description = ReadOnlyFilesWords(files);
    error->detail += QStringLiteral(" (read-only: %1)").arg(files.join(QStringLiteral(", ")));
}

// Every failed statement goes to the failure log (never its bound values).
Result failed(const QString& name, const QString& sql, DbError error) {
    nameReadOnlyFiles(name, &error);
    failure_log::logStatement(name, sql, error.number,
                              error.detail.isEmpty() ? error.description : error.detail);
    return error;
}

Result failed(const QString& name, const QString& sql, const QSqlError& error) {
    if (QSqlDatabase::contains(name) && !isSqlite(name))
        return failed(name, sql, serverError(name, error));
    return failed(name, sql, toDbError(error));
}

}  // namespace

DbError closedError() {
    return errorOf(SQLITE_MISUSE,
                   QStringLiteral("Operation is not allowed when the object is closed."));
}

DbError toDbError(const QSqlError& error) {
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    if (!ok || code == 0) code = SQLITE_ERROR;
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.text();
    return errorOf(code, text);
}

// Before SQLite starts: no bulk page-cache allocation per cache. With it,
// every statement that builds a temporary table (IN lists, sorts, sub-selects)
// takes and frees a block large enough for the allocator to hand back to the
// system, and the next call faults it in again: the hot look-ups of the
// engines ran up to thirty times slower.
void configureSqliteOnce() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    Q_UNUSED(configured);
}

namespace {
bool g_waitForDisk = true;
// The mode a connection was opened in, kept on its driver.
constexpr const char* kOpenModeProperty = "orvaneOpenMode";
}  // namespace

void SetWaitForDisk(bool wait) {
    g_waitForDisk = wait;
}

Result open(const QString& name, const QString& path, OpenMode mode) {
    configureSqliteOnce();
    close(name);
    const QString opening = QStringLiteral("open ") + path;
    if (!QFileInfo::exists(path))
        return failed(
            name, opening,
            errorOf(SQLITE_CANTOPEN, QStringLiteral("Could not find file '%1'.").arg(path)));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(path);
    database.setConnectOptions(
        mode == OpenMode::ReadOnly
            ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
            : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open()) {
        const QSqlError error = database.lastError();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return failed(name, opening, error);
    }
    database.driver()->setProperty(kOpenModeProperty, static_cast<int>(mode));
    sqlite3* handle = nativeHandle(database);
    if (!registerJetFunctions(handle))
        return failed(
            name, opening,
            errorOf(SQLITE_ERROR, QStringLiteral("SQL functions could not be registered.")));
    if (mode == OpenMode::ReadOnly) return {};
    // Set before the journal mode: switching a file to its journal mode is a
    // write of its own.
    if (!g_waitForDisk)
        sqlite3_exec(handle, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    // A larger page cache and memory-mapped reads: the engines read the same
    // year file thousands of times per report.
    sqlite3_exec(handle,
                 mode == OpenMode::NewFile
                     ? "PRAGMA foreign_keys = OFF; PRAGMA journal_mode = OFF; "
                       "PRAGMA synchronous = OFF;"
                     : "PRAGMA foreign_keys = OFF; PRAGMA journal_mode = WAL; "
                       "PRAGMA cache_size = -131072; PRAGMA mmap_size = 268435456;",
                 nullptr, nullptr, nullptr);
    return {};
}

Result openServer(const QString& name, const ServerAddress& address) {
    close(name);
    const QString opening = QStringLiteral("open server ") + address.host;
    DbError error;
    error.number = 1;
    error.source = address.driver;
    if (address.driver.isEmpty() || address.host.isEmpty()) {
        error.description = QStringLiteral("The server is not set up (no driver or host).");
        return failed(name, opening, error);
    }
    if (!QSqlDatabase::isDriverAvailable(address.driver)) {
        error.description =
            QStringLiteral("The database driver %1 is not installed.").arg(address.driver);
        return failed(name, opening, error);
    }
    QSqlDatabase server = QSqlDatabase::addDatabase(address.driver, name);
    server.setHostName(address.host);
    if (address.port > 0) server.setPort(address.port);
    server.setDatabaseName(address.database);
    // ODBC takes a connection string (or a data source name) instead of a
    // host: SQL Server's own, unless the catalog is a whole string already.
    if (address.driver == QLatin1String("QODBC") && !address.database.contains(QLatin1Char('='))) {
        QString target = address.host;
        if (address.port > 0) target += QLatin1Char(',') + QString::number(address.port);
        server.setDatabaseName(
            QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=%1;DATABASE=%2")
                .arg(target, address.database));
    }
    server.setUserName(address.user);
    server.setPassword(address.password);
    // An unreachable server fails within seconds instead of hanging the screen.
    if (address.driver == QLatin1String("QPSQL"))
        server.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!server.open()) {
        const QSqlError openError = server.lastError();
        error.detail =
            openError.databaseText().isEmpty() ? openError.text() : openError.databaseText();
        error.description = QStringLiteral(
            "The server refused the connection; check its address, user and password.");
        server = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return failed(name, opening, error);
    }
    return {};
}

bool hasTable(const QString& name, const QString& table) {
    if (!isOpen(name)) return false;
    const QStringList tables = database(name).tables();
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void close(const QString& name) {
    if (!QSqlDatabase::contains(name)) return;
    dropCachedStatements(name);
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.isOpen()) {
            if (sqlite3* handle = nativeHandle(database); handle && !sqlite3_get_autocommit(handle))
                database.rollback();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

bool isOpen(const QString& name) {
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}

QString filePath(const QString& name) {
    return QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false).databaseName()
                                        : QString();
}

QSqlDatabase database(const QString& name) {
    return QSqlDatabase::database(name, false);
}

Result exec(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) return failed(connectionOf(query), query.lastQuery(), query.lastError());
    return {};
}

Result exec(const QString& name, const QString& sql, const QVariantList& values) {
    if (!isOpen(name)) return failed(name, sql, closedError());
    QSqlQuery query(database(name));
    // A server prepares only queries and row changes; a statement without
    // values (a table made, a database created) runs as it is.
    if (!isSqlite(name) && values.isEmpty()) {
        if (!query.exec(sql)) return failed(name, sql, query.lastError());
        return {};
    }
    if (!query.prepare(sqlFor(name, sql))) return failed(name, sql, query.lastError());
    return exec(query, values);
}

QSqlQuery prepare(const QString& name, const QString& sql) {
    QSqlQuery query(database(name));
    if (!isOpen(name)) {
        failed(name, sql, closedError());
        return query;
    }
    if (!query.prepare(sqlFor(name, sql))) failed(name, sql, query.lastError());
    return query;
}

RowStatement::RowStatement(const QString& name, const QString& sql) : name_(name), sql_(sql) {
    if (!isOpen(name)) {
        prepared_ = failed(name, sql, closedError());
        return;
    }
    sqlite3* handle = nativeHandle(database(name));
    if (!handle) {
        fallback_ = prepare(name, sql);
        prepared_ = preparedResult(name, fallback_);
        return;
    }
    const QString text = sqlFor(name, sql);
    const int code = sqlite3_prepare16_v2(handle, text.utf16(), int(text.size() * sizeof(QChar)),
                                          &statement_, nullptr);
    if (code != SQLITE_OK)
        prepared_ = failed(name, sql, errorOf(code, QString::fromUtf8(sqlite3_errmsg(handle))));
}

RowStatement::~RowStatement() {
    sqlite3_finalize(statement_);
}

Result RowStatement::run(const QVariantList& values) {
    if (!prepared_) return prepared_;
    if (!statement_) {
        stepped_ = exec(fallback_, values);
        hasRow_ = stepped_ && fallback_.isSelect() && fallback_.next();
        return stepped_;
    }
    sqlite3_reset(statement_);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
            case QMetaType::UnknownType:
                sqlite3_bind_null(statement_, i + 1);
                break;
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                sqlite3_bind_int64(statement_, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                sqlite3_bind_double(statement_, i + 1, v.toDouble());
                break;
            default: {
                // A null text is stored as Null, as QSqlQuery stores it.
                const QString text = v.toString();
                if (text.isNull()) {
                    sqlite3_bind_null(statement_, i + 1);
                    break;
                }
                // Bound as UTF-8, the files' own encoding, so SQLite need not
                // translate it.
                const QByteArray utf8 = text.toUtf8();
                sqlite3_bind_text(statement_, i + 1, utf8.constData(), int(utf8.size()),
                                  SQLITE_TRANSIENT);
            }
        }
    }
    return step();
}

Result RowStatement::runCells(std::initializer_list<Cell> cells) {
    if (!prepared_ || !statement_) {
        QVariantList values;
        for (const Cell& c : cells)
            values << (c.kind == Cell::Kind::Integer ? QVariant(c.integer)
                       : c.kind == Cell::Kind::Real  ? QVariant(c.real)
                       : c.kind == Cell::Kind::Text  ? QVariant(QString::fromUtf8(c.text))
                                                     : QVariant());
        return run(values);
    }
    sqlite3_reset(statement_);
    int i = 0;
    for (const Cell& c : cells) {
        ++i;
        switch (c.kind) {
            case Cell::Kind::Integer:
                sqlite3_bind_int64(statement_, i, c.integer);
                break;
            case Cell::Kind::Real:
                sqlite3_bind_double(statement_, i, c.real);
                break;
            case Cell::Kind::Text:
                sqlite3_bind_text(statement_, i, c.text.data() ? c.text.data() : "",
                                  int(c.text.size()), SQLITE_STATIC);
                break;
            case Cell::Kind::Null:
                sqlite3_bind_null(statement_, i);
                break;
        }
    }
    const Result stepped = step();
    // The texts were lent for the call only.
    sqlite3_clear_bindings(statement_);
    return stepped;
}

Result RowStatement::step() {
    const int code = sqlite3_step(statement_);
    hasRow_ = code == SQLITE_ROW;
    if (code == SQLITE_DONE || code == SQLITE_ROW) return stepped_ = {};
    sqlite3* handle = sqlite3_db_handle(statement_);
    return stepped_ = failed(name_, sql_,
                             errorOf(sqlite3_extended_errcode(handle),
                                     QString::fromUtf8(sqlite3_errmsg(handle))));
}

bool RowStatement::next() {
    if (!prepared_) return hasRow_ = false;
    if (statement_) {
        step();
        return hasRow_;
    }
    hasRow_ = fallback_.next();
    if (!hasRow_ && fallback_.lastError().isValid()) stepped_ = toDbError(fallback_.lastError());
    return hasRow_;
}

QString RowStatement::text(int col) const {
    if (!hasRow_) return QString();
    if (!statement_) {
        const QVariant v = fallback_.value(col);
        return v.isNull() ? QString() : v.toString();
    }
    if (sqlite3_column_type(statement_, col) == SQLITE_NULL) return QString();
    // Texts are stored as UTF-8: read as they are, without the engine's own
    // conversion.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, col));
    return QString::fromUtf8(chars, sqlite3_column_bytes(statement_, col));
}

void RowStatement::appendBytes(int col, QByteArray* to) const {
    if (!hasRow_) return;
    if (!statement_) {
        const QVariant v = fallback_.value(col);
        if (!v.isNull()) to->append(v.toString().toUtf8());
        return;
    }
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, col));
    if (chars) to->append(chars, sqlite3_column_bytes(statement_, col));
}

bool RowStatement::isNull(int col) const {
    if (!hasRow_) return true;
    if (!statement_) return fallback_.value(col).isNull();
    return sqlite3_column_type(statement_, col) == SQLITE_NULL;
}

double RowStatement::number(int col) const {
    if (!hasRow_) return 0.0;
    if (!statement_) {
        const QVariant v = fallback_.value(col);
        if (v.isNull()) return 0.0;
        return v.typeId() == QMetaType::QString ? vb::Val(v.toString()) : v.toDouble();
    }
    switch (sqlite3_column_type(statement_, col)) {
        case SQLITE_NULL:
            return 0.0;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, col);
        default:
            return vb::Val(text(col));
    }
}

Result readEnd(const QSqlQuery& query) {
    if (!query.lastError().isValid()) return {};
    return failed(connectionOf(query), query.lastQuery(), toDbError(query.lastError()));
}

Result preparedResult(const QString& name, const QSqlQuery& query) {
    if (!isOpen(name)) return closedError();
    if (query.lastError().isValid()) return toDbError(query.lastError());
    return {};
}

Result select(const QString& name, const QString& sql, const QVariantList& values,
              QSqlQuery* query) {
    if (!isOpen(name)) return failed(name, sql, closedError());
    *query = QSqlQuery(database(name));
    query->setForwardOnly(true);
    if (!query->prepare(sqlFor(name, sql))) return failed(name, sql, query->lastError());
    return exec(*query, values);
}

Result execScript(const QString& name, const QString& script) {
    sqlite3* handle = isOpen(name) ? nativeHandle(database(name)) : nullptr;
    if (!handle) return failed(name, QStringLiteral("script"), closedError());
    char* message = nullptr;
    const int rc = sqlite3_exec(handle, script.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    const QString text = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    return failed(name, QStringLiteral("script"), errorOf(rc, text));
}

namespace {

sqlite3* openHandle(const QString& name) {
    return isOpen(name) ? nativeHandle(database(name)) : nullptr;
}

// Gives the file the write permissions the data file has, as SQLite gives
// them when it makes the file.
void giveWriteOf(const QString& dataPath, const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::perms data =
        fs::status(QFile::encodeName(dataPath).toStdString(), error).permissions();
    if (error) return;
    fs::permissions(
        QFile::encodeName(path).toStdString(),
        data & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
        fs::perm_options::add, error);
}

// Whether other files are attached to the connection (a report's joins).
bool hasAttached(sqlite3* handle) {
    bool attached = false;
    sqlite3_exec(
        handle, "PRAGMA database_list",
        [](void* found, int columns, char** values, char**) {
            if (columns > 1 && values[1] && qstrcmp(values[1], "main") != 0 &&
                qstrcmp(values[1], "temp") != 0)
                *static_cast<bool*>(found) = true;
            return 0;
        },
        &attached, nullptr);
    return attached;
}

// The data file of a shared SQLite connection that could be opened anew now:
// between transactions, with no other file attached to it; empty when not.
QString reopenablePath(const QString& name) {
    if (!isOpen(name) || !isSqlite(name)) return {};
    const QSqlDatabase connection = database(name);
    const QVariant mode = connection.driver()->property(kOpenModeProperty);
    if (!mode.isValid() || mode.toInt() != static_cast<int>(OpenMode::Shared)) return {};
    sqlite3* handle = nativeHandle(connection);
    if (!handle || !sqlite3_get_autocommit(handle) || hasAttached(handle)) return {};
    return connection.databaseName();
}

// A connection that met a read-only data file stays read-only while it is
// open, and the -wal and -shm files SQLite made then took the data file's
// mode of that moment, so they stay read-only after it. Once the data file
// can be written again, they are given its write permissions and the
// connection is opened anew; true when it was. A file opened to be read
// stays as it is.
bool reopenWritable(const QString& name) {
    const QString path = reopenablePath(name);
    if (path.isEmpty() || !canWrite(path)) return false;
    for (const QString& file : filesOf(path).mid(1))
        if (QFileInfo::exists(file) && !canWrite(file)) giveWriteOf(path, file);
    if (!readOnlyFiles(path).isEmpty()) return false;
    const Result reopened = open(name, path, OpenMode::Shared);
    failure_log::logNote(
        reopened ? QStringLiteral("%1 can be written again; its connection was opened anew.")
                       .arg(QDir::toNativeSeparators(path))
                 : QStringLiteral("%1 can be written again, but could not be opened anew: %2")
                       .arg(QDir::toNativeSeparators(path), reopened.error().description));
    return reopened.ok();
}

// BEGIN IMMEDIATE, on a connection opened anew first when it met a read-only
// file that can be written now.
Result beginImmediate(const QString& name) {
    if (sqlite3* handle = openHandle(name); handle && sqlite3_db_readonly(handle, "main") == 1)
        reopenWritable(name);
    Result begun = exec(name, QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun && isReadOnlyError(begun.error()) && reopenWritable(name))
        begun = exec(name, QStringLiteral("BEGIN IMMEDIATE"));
    return begun;
}

}  // namespace

// A server of another engine takes its transactions through the driver.
Transaction::Transaction(const QString& name) : name_(name) {
    if (isOpen(name_) && !isSqlite(name_)) {
        QSqlDatabase server = database(name_);
        begun_ = server.transaction() ? Result()
                                      : failed(name_, QStringLiteral("begin"), server.lastError());
    } else {
        begun_ = beginImmediate(name_);
    }
    open_ = begun_.ok();
}

Transaction::~Transaction() {
    rollback();
}

Result Transaction::commit() {
    if (!open_) return begun_.ok() ? Result(closedError()) : begun_;
    Result committed;
    if (isOpen(name_) && !isSqlite(name_)) {
        QSqlDatabase server = database(name_);
        if (!server.commit())
            committed = failed(name_, QStringLiteral("commit"), server.lastError());
    } else {
        committed = exec(name_, QStringLiteral("COMMIT"));
    }
    if (committed) {
        open_ = false;
        // A save is the first sign that the disk has room again: lines the
        // failure log had to keep meanwhile go out now.
        failure_log::writeKept();
    } else {
        rollback();
    }
    return committed;
}

void Transaction::rollback() {
    if (!open_) return;
    open_ = false;
    if (isOpen(name_) && !isSqlite(name_)) {
        database(name_).rollback();
        return;
    }
    sqlite3* handle = isOpen(name_) ? nativeHandle(database(name_)) : nullptr;
    if (handle && !sqlite3_get_autocommit(handle)) exec(name_, QStringLiteral("ROLLBACK"));
}

Result inTransaction(const QString& name, const std::function<Result()>& writes) {
    Transaction transaction(name);
    if (!transaction.begun()) return transaction.begun();
    if (Result written = writes(); !written) return written;
    return transaction.commit();
}

namespace {

// A savepoint's own statements take no values and each name is used once:
// they go straight to the engine rather than through a prepared query
// (the bill-wise step of a save opens one per party line).
Result execSavepointSql(const QString& name, const QString& sql) {
    sqlite3* handle = openHandle(name);
    if (!handle) return exec(name, sql);
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return {};
    return failed(name, sql,
                  errorOf(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle))));
}

}  // namespace

Savepoint::Savepoint(const QString& name) : name_(name) {
    static int counter = 0;
    sqlite3* handle = openHandle(name_);
    if (handle && !sqlite3_get_autocommit(handle))
        savepoint_ = QStringLiteral("nested_") + QString::number(++counter);
    begun_ = savepoint_.isEmpty()
                 ? beginImmediate(name_)
                 : execSavepointSql(name_, QStringLiteral("SAVEPOINT ") + savepoint_);
    open_ = begun_.ok();
}

Savepoint::~Savepoint() {
    rollback();
}

Result Savepoint::commit() {
    if (!open_) return begun_.ok() ? Result(closedError()) : begun_;
    const Result committed =
        savepoint_.isEmpty()
            ? exec(name_, QStringLiteral("COMMIT"))
            : execSavepointSql(name_, QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    if (committed)
        open_ = false;
    else
        rollback();
    return committed;
}

void Savepoint::rollback() {
    if (!open_) return;
    open_ = false;
    sqlite3* handle = isOpen(name_) ? nativeHandle(database(name_)) : nullptr;
    // A statement that failed badly may already have ended the whole
    // transaction; then there is nothing left to undo here.
    if (!handle || sqlite3_get_autocommit(handle)) return;
    if (savepoint_.isEmpty()) {
        exec(name_, QStringLiteral("ROLLBACK"));
        return;
    }
    execSavepointSql(name_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
    execSavepointSql(name_, QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
}

Result inSavepoint(const QString& name, const std::function<Result()>& writes) {
    Savepoint savepoint(name);
    if (!savepoint.begun()) return savepoint.begun();
    if (Result written = writes(); !written) return written;
    return savepoint.commit();
}

PrivateConnection::PrivateConnection(const QString& path, OpenMode mode)
    : name_(QStringLiteral("private-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    opened_ = open(name_, path, mode);
}

PrivateConnection::~PrivateConnection() {
    close(name_);
}

}  // namespace platform::db
