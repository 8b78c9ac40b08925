#pragma once
// The Jet/VBA functions that the program's SQL uses (Ucase, Val, Mid, Format,
// IIf ...), registered on every SQLite connection so that queries can use them as
// the shop's report and screen queries are written.

#include <QString>

struct sqlite3;

namespace platform::db {

bool registerJetFunctions(sqlite3* handle);

// Left( and Right( are join keywords in SQLite and cannot name functions; the
// SQL text calls them under other names (outside quoted texts).
QString translateJetSql(const QString& sql);

}  // namespace platform::db
