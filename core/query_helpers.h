#pragma once
// The most-used routines of the system: a single value, the next key and an
// existence test by SQL, look-ups in an open list, and the library's error
// boxes. Failures never reach the caller: a box is shown and the empty value
// comes back. Values from outside are bound as parameters ('?').

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"
#include "platform/recordset.h"

namespace core {

using platform::db::Recordset;

// First column of the first row; the empty text when there is no row or the
// value is Null, and after a failure (with the library error box). A caller
// that handles failures itself also gets the result of the query in *result.
QVariant GetScalar(const QString& cn, const QString& sql, const QVariantList& values = {},
                   platform::db::Result* result = nullptr);
// The same for a look-up run once per line of a document: its statement is
// prepared once and kept.
QVariant GetScalarCached(const QString& cn, const QString& sql, const QVariantList& values,
                         platform::db::Result* result = nullptr);

// The maximum asked for plus 1; 1 when the table or condition has no row; 0
// after a failure (with the box).
qint64 GetNextId(const QString& cn, const QString& sql, const QVariantList& values = {},
                 platform::db::Result* result = nullptr);

// The same without a box: the failure is the caller's to tell (a write
// that runs after its document's commit, or inside a transaction that will
// be rolled back).
platform::db::Result ReadNextId(const QString& cn, const QString& sql, qint64* key);

// True when the query yields at least one row; false after a failure.
bool IsRecExist(const QString& cn, const QString& sql, const QVariantList& values = {},
                platform::db::Result* result = nullptr);

// The named field of the first row of an open list meeting a single-column
// condition; the empty text when no row meets it or the field is Null.
QString GetData(Recordset& rs, const QString& criteria, const QString& field);

// Positions a product list ordered by name on the first product whose name
// begins with the given text (remembering the row between calls).
void SeekPrdName(const QString& name, Recordset& rs);

// Trims blanks and removes every apostrophe.
QString StripQuote(const QString& text);

// Turns Null into '' in one column of every row of a table, in a transaction.
void BlankNullFld(const QString& table, const QString& field, const QString& cn);

// The critical box of the library for a failed query (with the routine's title), and the
// information box of the other routines, whose message begins with the routine's tag.
void ShowLibError(const QString& title, const platform::db::DbError& error,
                  bool withHeading = true);
void ShowInfoError(const QString& tag, const platform::db::DbError& error);

// Reads a value as the callers expect: its number (the empty text is 0)
// and its text (an empty value is the empty text).
double NumVal(const QVariant& v);
QString TextVal(const QVariant& v);

}  // namespace core
