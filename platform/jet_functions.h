#pragma once
// The Jet/VBA functions that the program's SQL uses (Ucase, Val, Mid, Format,
// IIf ...), registered on every SQLite connection so that queries can use them as
// the shop's report and screen queries are written.

#include <QString>

struct sqlite3;

namespace platform::db {

bool registerJetFunctions(sqlite3* handle);

// The one case fold of look-ups by name: SQL's Ucase() folds a stored name
// with it and the typed text bound against Ucase() is folded with it too.
// SQLite's own upper() folds ASCII letters only, so a name with "é" or "ß"
// never meets a text folded here; compare such names through Ucase(). Full
// upper case makes "Straße" and "STRASSE" meet.
QString FoldCase(const QString& text);

// Left( and Right( are join keywords in SQLite and cannot name functions; the
// SQL text calls them under other names (outside quoted texts).
QString translateJetSql(const QString& sql);

}  // namespace platform::db
