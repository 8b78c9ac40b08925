#include "platform/db.h"

#include <sqlite3.h>

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace platform::db {
namespace {

DbError g_lastError;

sqlite3* nativeHandle(const QSqlDatabase& database) {
    const QVariant v = database.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

DbError errorOf(int code, const QString& description) {
    DbError e;
    e.number = code;
    e.description = description;
    const int primary = code & 0xff;
    e.busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    e.constraint = primary == SQLITE_CONSTRAINT;
    return e;
}

bool fail(const DbError& error) {
    g_lastError = error;
    return false;
}

bool fail(const QSqlError& error) {
    return fail(toDbError(error));
}

}  // namespace

DbError toDbError(const QSqlError& error) {
    bool ok = false;
    int code = error.nativeErrorCode().toInt(&ok);
    if (!ok || code == 0) code = SQLITE_ERROR;
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.text();
    return errorOf(code, text);
}

DbError lastError() {
    return g_lastError;
}
void setLastError(const DbError& error) {
    g_lastError = error;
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

bool open(const QString& name, const QString& path) {
    configureSqliteOnce();
    close(name);
    if (!QFileInfo::exists(path))
        return fail(
            errorOf(SQLITE_CANTOPEN, QStringLiteral("Could not find file '%1'.").arg(path)));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(path);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open()) {
        const QSqlError error = database.lastError();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return fail(error);
    }
    sqlite3* handle = nativeHandle(database);
    if (!registerJetFunctions(handle))
        return fail(
            errorOf(SQLITE_ERROR, QStringLiteral("SQL functions could not be registered.")));
    // A larger page cache and memory-mapped reads: the engines read the same
    // year file thousands of times per report.
    sqlite3_exec(handle,
                 "PRAGMA foreign_keys = OFF; PRAGMA journal_mode = WAL; "
                 "PRAGMA cache_size = -131072; PRAGMA mmap_size = 268435456;",
                 nullptr, nullptr, nullptr);
    return true;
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

bool exec(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) return fail(query.lastError());
    return true;
}

bool exec(const QString& name, const QString& sql, const QVariantList& values) {
    if (!isOpen(name))
        return fail(errorOf(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the "
                                                          "object is closed.")));
    QSqlQuery query(database(name));
    if (!query.prepare(translateJetSql(sql))) return fail(query.lastError());
    return exec(query, values);
}

QSqlQuery prepare(const QString& name, const QString& sql) {
    QSqlQuery query(database(name));
    if (!isOpen(name)) {
        fail(errorOf(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the object is "
                                                   "closed.")));
        return query;
    }
    if (!query.prepare(translateJetSql(sql))) fail(query.lastError());
    return query;
}

bool select(const QString& name, const QString& sql, const QVariantList& values, QSqlQuery* query) {
    if (!isOpen(name))
        return fail(errorOf(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the "
                                                          "object is closed.")));
    *query = QSqlQuery(database(name));
    query->setForwardOnly(true);
    if (!query->prepare(translateJetSql(sql))) return fail(query->lastError());
    return exec(*query, values);
}

bool execScript(const QString& name, const QString& script) {
    sqlite3* handle = isOpen(name) ? nativeHandle(database(name)) : nullptr;
    if (!handle) return fail(errorOf(SQLITE_MISUSE, QStringLiteral("Connection is not open.")));
    char* message = nullptr;
    const int rc = sqlite3_exec(handle, script.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    const QString text = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    return fail(errorOf(rc, text));
}

bool begin(const QString& name) {
    return exec(name, QStringLiteral("BEGIN IMMEDIATE"));
}

bool commit(const QString& name) {
    return exec(name, QStringLiteral("COMMIT"));
}

bool rollback(const QString& name) {
    sqlite3* handle = isOpen(name) ? nativeHandle(database(name)) : nullptr;
    if (handle && sqlite3_get_autocommit(handle)) return true;  // nothing to undo
    const DbError cause = g_lastError;
    const bool undone = exec(name, QStringLiteral("ROLLBACK"));
    g_lastError = cause;
    return undone;
}

bool inTransaction(const QString& name, const std::function<bool()>& writes) {
    if (!begin(name)) return false;
    if (writes() && commit(name)) return true;
    rollback(name);
    return false;
}

PrivateConnection::PrivateConnection(const QString& path)
    : name_(QStringLiteral("private-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    opened_ = open(name_, path);
}

PrivateConnection::~PrivateConnection() {
    close(name_);
}

}  // namespace platform::db
