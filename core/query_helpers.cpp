/*
 * Runs small queries and searches in open lists, and turns their failures into message boxes.
 * GetScalar and GetScalarCached show the box even when the caller takes the result, whereas
 * GetNextId and IsRecExist then leave the telling to the caller, and ReadNextId shows none.
 * GetData and SeekPrdName move the current row of the caller's list, so code that uses the list
 * afterwards starts from where they left it.
 */
#include "core/query_helpers.h"

#include <QSqlQuery>

#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

using platform::ErrorBox;
using platform::MsgBox;
namespace db = platform::db;

// Without the heading the message opens with the blank lines, and the number and description still
// follow on one line.
void ShowLibError(const QString& title, const db::DbError& error, bool withHeading) {
    const QString cr2 = QStringLiteral("\r\r");
    QString message =
        withHeading ? QStringLiteral("Vornix library detected following error.") : QString();
    message +=
        cr2 + QString::number(error.number) + QLatin1Char(' ') + error.description + cr2 +
        QStringLiteral("Please write down the above error number and message, and contact ") +
        QStringLiteral("Vornix support department. It is recommended that you capture ") +
        QStringLiteral("the screen by 'Print Screen' key and save it.");
    MsgBox(message, platform::vbCritical + platform::vbOKOnly, title);
}

void ShowInfoError(const QString& tag, const db::DbError& error) {
    ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                 QLatin1Char(' ') + error.source,
             platform::vbInformation + platform::vbOKOnly, QStringLiteral("Informative message"));
}

double NumVal(const QVariant& v) {
    // Tested before the type, since a Null read from a column can still carry that column's type.
    if (v.isNull()) return 0.0;
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return v.toDouble();
        // Types not listed, text among them, are read through their string form.
        default:
            return platform::vb::Val(v.toString());
    }
}

QString TextVal(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

namespace {

// Runs a SELECT; on failure shows the box with the given title. The result
// also goes to the caller when it asks (result may be null).
bool runSelect(QSqlQuery& query, const QString& cn, const QString& sql, const QVariantList& values,
               const QString& title, db::Result* result, bool withHeading = true) {
    const db::Result run = db::select(cn, sql, values, &query);
    if (result) *result = run;
    if (run) return true;
    ShowLibError(title, run.error(), withHeading);
    return false;
}

// The same for GetNextId and IsRecExist, whose caller, when it takes the
// result, decides itself what to show: the box only when no result is asked
// for.
bool runSelectQuietFor(QSqlQuery& query, const QString& cn, const QString& sql,
                       const QVariantList& values, const QString& title, db::Result* result,
                       bool withHeading = true) {
    if (!result) return runSelect(query, cn, sql, values, title, nullptr, withHeading);
    *result = db::select(cn, sql, values, &query);
    return bool(*result);
}

}  // namespace

QVariant GetScalar(const QString& cn, const QString& sql, const QVariantList& values,
                   db::Result* result) {
    QSqlQuery query;
    if (!runSelect(query, cn, sql, values, QStringLiteral("Vornix internal error (LibFun01/01)"),
                   result))
        return QString();
    // No row and Null give the same answer as a failure: a QVariant holding an empty QString, not
    // an invalid one. A caller that must tell a failure apart has to pass result.
    if (!query.next() || query.value(0).isNull()) return QString();
    return query.value(0);
}

QVariant GetScalarCached(const QString& cn, const QString& sql, const QVariantList& values,
                         db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(cn, sql, values, &row);
    if (result) *result = run;
    if (!run) {
        ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), run.error(), true);
        return QString();
    }
    if (row.isEmpty() || row.value(0).isNull()) return QString();
    return row.value(0);
}

// The next keys are read once per row a save writes, so their statements
// are prepared once and kept.
db::Result ReadNextId(const QString& cn, const QString& sql, qint64* key) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(cn, sql, {}, &row);
    // Max over an empty table yields one Null row, which NumVal reads as 0, so the first key is 1.
    // On failure *key keeps what the caller had in it.
    if (read) *key = static_cast<qint64>(NumVal(row.value(0))) + 1;
    return read;
}

// The key is only computed, not reserved: until the caller inserts its row, a second call gets the
// same number.
qint64 GetNextId(const QString& cn, const QString& sql, const QVariantList& values,
                 db::Result* result) {
    const QString title = QStringLiteral("Vornix internal error(LibFun01/03)");
    QVariantList row;
    const db::Result read = db::selectFirstRow(cn, sql, values, &row);
    if (result) *result = read;
    if (!read) {
        if (!result) ShowLibError(title, read.error(), false);
        return 0;
    }
    // A Max without matching rows still returns a row, holding Null; a query without a Max may
    // return none. Both start the numbering at 1.
    if (row.isEmpty() || row.value(0).isNull()) return 1;
    const QVariant max = row.value(0);
    // A key column stored as text gives its maximum as text. " 41 " is trimmed and gives 42,
    // "41.7" loses its fraction and also gives 42, and "A7" is refused with error 13.
    if (max.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = max.toString().trimmed().toDouble(&ok);
        if (!ok) {
            const db::DbError mismatch{13,
                                       QStringLiteral("The highest saved number is not a number.")};
            // Replaces the success stored above, so that a caller testing the result sees the 0 as
            // a failure and not as a key.
            if (result)
                *result = mismatch;
            else
                ShowLibError(title, mismatch, false);
            return 0;
        }
        return static_cast<qint64>(number) + 1;
    }
    return static_cast<qint64>(max.toDouble()) + 1;
}

bool IsRecExist(const QString& cn, const QString& sql, const QVariantList& values,
                db::Result* result) {
    QSqlQuery query;
    // False covers a failed query as well as no row; only result separates the two.
    if (!runSelectQuietFor(query, cn, sql, values,
                           QStringLiteral("Vornix internal error(LibFun01/04)"), result))
        return false;
    return query.next();
}

QString GetData(Recordset& rs, const QString& criteria, const QString& field) {
    const QString title = QStringLiteral("Vornix internal error(GetData)");
    if (!rs.isOpen()) {
        ShowLibError(title,
                     {3704, QStringLiteral("Operation is not allowed when the object is closed.")});
        return QString();
    }
    // Rewinds first, so the answer does not depend on the row an earlier search left current. An
    // empty list has no row to move to.
    if (rs.recordCount() > 0) rs.moveFirst();
    if (const db::Result found = rs.find(criteria); !found) {
        ShowLibError(title, found.error());
        return QString();
    }
    if (rs.eof()) return QString();
    // Checked only after a match, so a wrong field name goes unreported while no row meets the
    // criteria.
    if (rs.columnIndex(field) < 0) {
        ShowLibError(title,
                     {3265, QStringLiteral("Item cannot be found in the collection "
                                           "corresponding to the requested name or ordinal.")});
        return QString();
    }
    return TextVal(rs.value(field));
}

void SeekPrdName(const QString& name, Recordset& rs) {
    // One row number serves all calls, whichever list they pass; -1 means that no call has ended
    // on a row yet.
    static int remembered = -1;
    const QString title = QStringLiteral("Vornix internal error(OpnPrd)");
    if (!rs.isOpen()) {
        ShowLibError(title,
                     {3704, QStringLiteral("Operation is not allowed when the object is closed.")});
        return;
    }
    // The search resumes at the row where the last one ended.
    if (rs.recordCount() > 0 && remembered >= 0) rs.moveTo(remembered);
    if (!name.isEmpty()) {
        // Typing "ric" searches for PrdName Like 'RIC*'.
        const QString criteria =
            QStringLiteral("PrdName Like '") + name.toUpper() + QStringLiteral("*'");
        if (const db::Result found = rs.find(criteria); !found) ShowLibError(title, found.error());
        // Wraps round: with row 40 remembered and the only match at row 5, the first search runs
        // off the end and the second, from the top, finds it. If that fails too, the list rests on
        // its first row instead of past the end.
        if (rs.eof() && rs.recordCount() > 0) {
            rs.moveFirst();
            if (const db::Result found = rs.find(criteria); !found)
                ShowLibError(title, found.error());
            if (rs.eof()) rs.moveFirst();
        }
    } else if (rs.recordCount() > 0) {
        rs.moveFirst();
    }
    // Past the end, as with an empty list, the earlier position is kept.
    if (!rs.eof()) remembered = rs.position();
}

// Trims twice because removing an apostrophe can bare a blank: "' abc '" becomes " abc " and then
// "abc".
QString StripQuote(const QString& text) {
    QString result = platform::vb::Trim(text);
    result.remove(QLatin1Char('\''));
    return platform::vb::Trim(result);
}

// Table and field go into the SQL text itself, as identifiers cannot be bound, so pass fixed names
// and not typed text.
void BlankNullFld(const QString& table, const QString& field, const QString& cn) {
    const QString title = QStringLiteral("Information message");
    const db::Result blanked = db::inTransaction(cn, [&] {
        return db::exec(cn,
                        QStringLiteral("Update %1 set %2 = '' where %2 is null").arg(table, field));
    });
    if (!blanked) ErrorBox(blanked.error().description, platform::vbInformation, title);
}

}  // namespace core
