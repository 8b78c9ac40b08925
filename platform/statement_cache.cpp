/*
 * Keeps prepared queries in one static map, by connection name and then by SQL text. cachedEntry
 * serves a kept query or prepares a new one, and selectFirstRow and execCached run what it returns
 * and finish it. A caller of cachedStatement runs the query itself, through a pointer that holds
 * until the entry is replaced or dropped.
 */
#include "platform/statement_cache.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <unordered_map>

#include "platform/db.h"

namespace platform::db {
namespace {

struct Entry {
    std::unique_ptr<QSqlQuery> query;
    // The driver the statement was prepared on. Closing a connection deletes
    // its driver, which nulls this pointer, so a reopened connection (a new
    // driver) never matches a statement of the old one.
    QPointer<QSqlDriver> driver;
    int columns = -1;  // known after the first row
};

// Node-based maps: an entry keeps its address while others are added.
using Statements = std::unordered_map<QString, Entry>;

std::unordered_map<QString, Statements>& cache() {
    static std::unordered_map<QString, Statements> statements;
    return statements;
}

}  // namespace

namespace {

Entry* cachedEntry(const QString& name, const QString& sql, Result* result) {
    if (!isOpen(name)) {
        *result = closedError();
        return nullptr;
    }
    QSqlDriver* driver = database(name).driver();
    Statements& statements = cache()[name];
    auto found = statements.find(sql);
    if (found != statements.end() && found->second.driver == driver) return &found->second;
    // The outdated entry goes before the new prepare, so a prepare that fails leaves nothing
    // behind and the next call tries again.
    if (found != statements.end()) statements.erase(found);

    QSqlQuery query = prepare(name, sql);
    if (query.lastError().isValid()) {
        *result = toDbError(query.lastError());
        return nullptr;
    }
    query.setForwardOnly(true);
    Entry& entry = statements[sql];
    entry.query = std::make_unique<QSqlQuery>(std::move(query));
    entry.driver = driver;
    return &entry;
}

}  // namespace

QSqlQuery* cachedStatement(const QString& name, const QString& sql, Result* result) {
    Result ignored;
    Entry* entry = cachedEntry(name, sql, result ? result : &ignored);
    return entry ? entry->query.get() : nullptr;
}

Result selectFirstRow(const QString& name, const QString& sql, const QVariantList& values,
                      QVariantList* row) {
    // Cleared before anything can fail, so a closed connection or a failed run never leaves an
    // earlier row with the caller.
    row->clear();
    Result prepared;
    Entry* entry = cachedEntry(name, sql, &prepared);
    if (!entry) return prepared;
    QSqlQuery& query = *entry->query;
    const Result ok = exec(query, values);
    if (ok && query.next()) {
        // The count is taken from the record once per entry: a select of three columns stores 3,
        // and later calls append values 0 to 2 without building a record again.
        if (entry->columns < 0) entry->columns = query.record().count();
        row->reserve(entry->columns);
        for (int i = 0; i < entry->columns; ++i) row->append(query.value(i));
    }
    // Finishing comes after the copy, because the values cannot be read afterwards. The statement
    // stays prepared for the next call.
    query.finish();
    return ok;
}

Result execCached(const QString& name, const QString& sql, const QVariantList& values) {
    Result prepared;
    QSqlQuery* query = cachedStatement(name, sql, &prepared);
    if (!query) return prepared;
    const Result ran = exec(*query, values);
    query->finish();
    return ran;
}

// Pointers obtained from cachedStatement for this connection dangle afterwards.
void dropCachedStatements(const QString& name) {
    cache().erase(name);
}

void dropAllCachedStatements() {
    cache().clear();
}

}  // namespace platform::db
