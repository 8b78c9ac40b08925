#pragma once
// The Jet/VBA functions that the program's SQL uses (Ucase, Val, Mid, Format,
// IIf ...), registered on every SQLite connection so that queries read as the
// original ones do.

struct sqlite3;

namespace platform::db {

bool registerJetFunctions(sqlite3* handle);

}  // namespace platform::db
