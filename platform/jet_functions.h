#pragma once
// The Jet/VBA functions that the program's SQL uses (Ucase, Val, Mid, Format,
// IIf ...), registered on every SQLite connection so that queries can use them as
// the shop's report and screen queries are written.

#include <QString>
#include <QVariantList>

struct sqlite3;

namespace platform::db {

bool registerJetFunctions(sqlite3* handle);

// The one case fold of look-ups by name: SQL's Ucase() folds a stored name
// with it and the typed text bound against Ucase() is folded with it too.
// SQLite's own upper() folds ASCII letters only, so a name with "é" or "ß"
// never meets a text folded here; compare such names through Ucase(). Full
// upper case makes "Straße" and "STRASSE" meet, and "STRAẞE" with them.
QString FoldCase(const QString& text);

// True when every character of the text is ASCII.
bool IsAscii(const QString& text);

// A stored column compared with a typed name or code in the one fold: the
// condition, with "?" where its values are bound.
struct FoldedMatch {
    QString condition;
    QVariantList values;
};
// "Ucase(trim(column)) = ?", row by row.
FoldedMatch MatchFolded(const QString& column, const QString& typed);
// For a column with an index on upper(trim(column)): the index answers at
// once for every stored text of ASCII letters and for one typed as it is
// stored but for the case of its ASCII letters. A look-up it leaves without
// a row is tried again through MatchFolded, where the text could still meet
// a stored one beyond ASCII ("CAFÉ1" typed for "café1").
FoldedMatch MatchFoldedOnIndex(const QString& column, const QString& typed);

// A look-up of a typed text on such an index: lookUp(match) runs the
// caller's query under the match and gives its answer; an empty answer (0,
// no text) from the index is looked for again row by row. rowByRowForAscii
// false keeps a text of ASCII characters on the index alone, for the large
// tables of the year, where a miss is common and a scan long.
template <class LookUp>
auto LookUpFolded(const QString& column, const QString& typed, LookUp lookUp,
                  bool rowByRowForAscii = true) {
    auto found = lookUp(MatchFoldedOnIndex(column, typed));
    using Answer = decltype(found);
    if (found != Answer{}) return found;
    if (!rowByRowForAscii && IsAscii(typed)) return found;
    return lookUp(MatchFolded(column, typed));
}

// Left( and Right( are join keywords in SQLite and cannot name functions; the
// SQL text calls them under other names (outside quoted texts).
QString translateJetSql(const QString& sql);

}  // namespace platform::db
