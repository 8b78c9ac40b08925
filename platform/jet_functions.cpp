/*
 * Lets SQL text written for Jet run on SQLite. Two halves must agree: translateJetSql renames
 * calls of Left and Right in the text, and registerJetFunctions puts the functions of those new
 * names on the connection that runs it. The text callbacks turn SQLite values into QString, leave
 * much of the work to the vb helpers and hand back UTF-8. FoldCase serves both Ucase in SQL and
 * the values bound by the match builders, so stored and typed names fold alike.
 */
#include "platform/jet_functions.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/vb_format.h"

namespace platform::db {
namespace {

// Read by its length: a text holding a NUL is taken whole, not cut there.
QString argText(sqlite3_value* v) {
    // The text is asked for before its length: this call may convert the value to UTF-8, and
    // sqlite3_value_bytes then counts the converted bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(v)) : QString();
}

// Tested before argText, which turns Null into an empty text and loses the difference.
bool argIsNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, since utf8 is gone when this returns.
    sqlite3_result_text(ctx, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

// A function of one text argument that gives Null for Null.
template <QString (*F)(const QString&)>
void textFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, F(argText(argv[0])));
}

QString ucase(const QString& s) {
    return FoldCase(s);
}
QString lcase(const QString& s) {
    return s.toLower();
}
QString trimBlanks(const QString& s) {
    return vb::LTrim(vb::RTrim(s));
}

void midFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    const int start = sqlite3_value_int(argv[1]);
    // Without a third argument the length is passed as -1, because 0 is a length a query can ask
    // for.
    const int length = argc > 2 ? sqlite3_value_int(argv[2]) : -1;
    resultText(ctx, vb::Mid(argText(argv[0]), start, length));
}

void leftFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    // QString::left gives the whole text for a negative count; held at 0, the result is empty.
    resultText(ctx, argText(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}

void rightFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}

void lenFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    // Counts UTF-16 units, so a character beyond the basic plane counts as two.
    sqlite3_result_int(ctx, static_cast<int>(argText(argv[0]).size()));
}

void inStrFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The optional start comes first, not last: with three arguments the two texts move up by one
    // place.
    int start = 1;
    int first = 0;
    if (argc == 3) {
        start = sqlite3_value_int(argv[0]);
        first = 1;
    }
    if (argIsNull(argv[first]) || argIsNull(argv[first + 1])) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, vb::InStr(start, argText(argv[first]), argText(argv[first + 1])));
}

void iifFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A Null condition counts as false. SQLite has worked out both branches before this call, so
    // IIf does not shield one from being evaluated.
    const bool condition = !argIsNull(argv[0]) && sqlite3_value_double(argv[0]) != 0.0;
    sqlite3_result_value(ctx, condition ? argv[1] : argv[2]);
}

void valFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Unlike its neighbours, Val gives 0 for Null.
    if (argIsNull(argv[0])) return sqlite3_result_int(ctx, 0);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
    const double value = vb::Val(argText(argv[0]));
    // Whole values go back as integers, so "12" gives 12 and not 12.0, while "12.5" stays a
    // double. Below 9.0e15 a double holds every whole number exactly, so the cast loses nothing.
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(ctx, value);
}

void intFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    // Rounds down, not towards zero: -2.5 gives -3.
    sqlite3_result_int64(ctx,
                         static_cast<sqlite3_int64>(std::floor(sqlite3_value_double(argv[0]))));
}

void strFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    resultText(ctx, vb::Str(sqlite3_value_double(argv[0])));
}

void formatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argIsNull(argv[0])) return sqlite3_result_null(ctx);
    const QString pattern = argc > 1 ? argText(argv[1]) : QString();
    const int type = sqlite3_value_type(argv[0]);
    // The stored type decides, not the look of the value: digits held as text go to FormatValue.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return resultText(ctx, vb::FormatNumber(sqlite3_value_double(argv[0]), pattern));
    resultText(ctx, vb::FormatValue(argText(argv[0]), pattern));
}

struct Function {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

// SQLite tells functions apart by name, ignoring case, and by argument count, hence two rows for
// Mid, InStr and Format. The one-argument Trim replaces SQLite's own, so trim() in the match
// conditions below runs trimBlanks.
const Function kFunctions[] = {
    {"Ucase", 1, textFunction<ucase>},
    {"Lcase", 1, textFunction<lcase>},
    {"Trim", 1, textFunction<trimBlanks>},
    {"LTrim", 1, textFunction<vb::LTrim>},
    {"RTrim", 1, textFunction<vb::RTrim>},
    {"Mid", 2, midFn},
    {"Mid", 3, midFn},
    {"JetLeft", 2, leftFn},
    {"JetRight", 2, rightFn},
    {"Len", 1, lenFn},
    {"InStr", 2, inStrFn},
    {"InStr", 3, inStrFn},
    {"IIf", 3, iifFn},
    {"Val", 1, valFn},
    {"Int", 1, intFn},
    {"Str", 1, strFn},
    {"Format", 1, formatFn},
    {"Format", 2, formatFn},
};

}  // namespace

QString FoldCase(const QString& text) {
    // Full upper case turns "ß" into "SS" but keeps the capital sharp s "ẞ"
    // as it is; folded to "SS" as well, "STRAẞE" meets "Straße" and "STRASSE".
    constexpr QChar kCapitalSharpS(0x1E9E);
    QString folded = text.toUpper();
    if (folded.contains(kCapitalSharpS)) folded.replace(kCapitalSharpS, QStringLiteral("SS"));
    return folded;
}

// An empty text counts as ASCII.
bool IsAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The column goes into the SQL as it stands; only the typed text is bound.
FoldedMatch MatchFolded(const QString& column, const QString& typed) {
    return {QStringLiteral("Ucase(trim(%1)) = ?").arg(column), {FoldCase(typed.trimmed())}};
}

// upper() leaves letters beyond ASCII as they are, so a stored text of ASCII
// letters has upper() equal to its full fold; the first value finds one
// typed as stored.
FoldedMatch MatchFoldedOnIndex(const QString& column, const QString& typed) {
    // For "Café" the values compared are "CAFé" and "CAFÉ": the first meets a stored "café", the
    // second a stored "CAFÉ".
    return {QStringLiteral("upper(trim(%1)) in (upper(?), ?)").arg(column),
            {typed.trimmed(), FoldCase(typed.trimmed())}};
}

QString translateJetSql(const QString& sql) {
    if (!sql.contains(QLatin1String("left"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return sql;
    QString out;
    out.reserve(sql.size() + 8);
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // A doubled quote inside a text flips this twice and leaves it quoted.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        // Keeps "Topleft(" whole, and leaves "JetLeft(" alone if the text is translated again.
        const bool wordStart = i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == '_');
        if (!quoted && wordStart) {
            for (const QLatin1String word : {QLatin1String("left"), QLatin1String("right")}) {
                if (sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0) continue;
                qsizetype j = i + word.size();
                while (j < sql.size() && sql[j].isSpace()) ++j;
                // Only a call has a bracket next: "Left (a, 2)" becomes "JetLeft (a, 2)", while
                // "left join" stays.
                if (j < sql.size() && sql[j] == QLatin1Char('(')) {
                    out += QLatin1String("Jet");
                    break;
                }
            }
        }
        out += c;
    }
    return out;
}

bool registerJetFunctions(sqlite3* handle) {
    if (!handle) return false;
    for (const auto& f : kFunctions) {
        // SQLite accepts only deterministic functions in an index expression such as
        // upper(trim(column)), so results must depend on the arguments alone.
        const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        if (sqlite3_create_function(handle, f.name, f.args, flags, nullptr, f.fn, nullptr,
                                    nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}

}  // namespace platform::db
