#pragma once
// Prepared statements kept per connection for the hot look-ups (the stock
// and balance engines run the same statement thousands of times in a report).
// A statement is prepared on first use and re-bound on every later call; when
// its connection has been closed and opened again (same name, same or another
// file) the old statement is dropped and the SQL prepared anew, so a cached
// statement never reaches a closed database.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"

class QSqlQuery;

namespace platform::db {

// The prepared statement of the SQL on the named connection, ready to be
// bound and run; null (with the error in *result, when given) when the
// connection is closed or the SQL does not prepare. The statement is
// forward-only.
QSqlQuery* cachedStatement(const QString& name, const QString& sql, Result* result = nullptr);

// Runs the cached statement with the values bound in order and copies its
// first row into *row (left empty when there is no row). The statement is
// reset before returning, so it holds no read lock between calls.
Result selectFirstRow(const QString& name, const QString& sql, const QVariantList& values,
                      QVariantList* row);

// Runs a cached write (or any statement whose rows are not wanted) with the
// values bound in order, and resets it.
Result execCached(const QString& name, const QString& sql, const QVariantList& values);

// Forgets the statements of one connection, or of all connections.
void dropCachedStatements(const QString& name);
void dropAllCachedStatements();

}  // namespace platform::db
