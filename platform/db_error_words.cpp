/*
 * Turns failure codes into the sentences users read, so that an SQLite file and a database server
 * describe the same kind of trouble alike. SQLite failures are sorted by result code, with the
 * provider's text consulted only when the code is too general; server failures are sorted by
 * SQLSTATE. The other functions build on the same constants, which are set in order of
 * declaration.
 */
#include "platform/db_error_words.h"

#include <sqlite3.h>

namespace platform::db {
namespace {

const QString kBusy =
    QStringLiteral("Another user is working on the same data; try again in a moment.");
const QString kSameKey = QStringLiteral("An entry with the same number or code is already saved.");
const QString kMissingValue = QStringLiteral("A value the entry needs is missing.");
const QString kRefusedValue = QStringLiteral("The data refused a value that does not fit.");
// Must stand before the constants that append it, and be appended unchanged, since WordsAfterSave
// finds this exact phrase.
const QString kNothingSaved = QStringLiteral("; nothing could be saved.");
const QString kDiskFull = QStringLiteral("The disk is full") + kNothingSaved;
const QString kReadOnly = QStringLiteral("The data file is read-only") + kNothingSaved;
const QString kNoAccess = QStringLiteral(
    "The data file could not be read or written; check the disk and the folder's permissions.");
const QString kDamaged = QStringLiteral("The data file is damaged; restore it from a backup.");
const QString kStopped = QStringLiteral("The work was stopped before it finished.");
const QString kNotOpen = QStringLiteral("The data file is not open.");
const QString kOldStructure = QStringLiteral(
    "The data file lacks a table or field this work needs; update the database structure.");
const QString kFailed = QStringLiteral("The data could not be read or saved.");

// SQLite reports these under its general error code, so only the message tells them apart; "has no
// column" is its wording for an INSERT naming an unknown column.
bool namesMissingStructure(const QString& text) {
    return text.contains(QLatin1String("no such table"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("no such column"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("has no column"), Qt::CaseInsensitive);
}

// Needs the extended code: a plain SQLITE_CONSTRAINT falls through to the general refusal.
QString constraintWords(int code) {
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) return kSameKey;
    if (code == SQLITE_CONSTRAINT_NOTNULL) return kMissingValue;
    return kRefusedValue;
}

}  // namespace

QString SqliteFailureWords(int code, const QString& providerText) {
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19,
    // SQLITE_CONSTRAINT.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return kBusy;
        case SQLITE_CONSTRAINT:
            return constraintWords(code);
        case SQLITE_FULL:
            return kDiskFull;
        case SQLITE_READONLY:
            return kReadOnly;
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return kNoAccess;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return kDamaged;
        case SQLITE_INTERRUPT:
            return kStopped;
        case SQLITE_MISUSE:
            return kNotOpen;
        default:
            return namesMissingStructure(providerText) ? kOldStructure : kFailed;
    }
}

QString ReadOnlyFilesWords(const QStringList& files) {
    return kReadOnly + QStringLiteral("\nRead-only: %1").arg(files.join(QStringLiteral(", ")));
}

QString WordsAfterSave(const QString& description) {
    QString words = description;
    // "The disk is full; nothing could be saved." becomes "The disk is full."; descriptions
    // without the phrase come back unchanged.
    return words.replace(kNothingSaved, QStringLiteral("."));
}

QString ServerFailureWords(const QString& sqlState) {
    // The first two characters of an SQLSTATE are its class; 23 is integrity violations, of which
    // 23505 is the duplicate key.
    if (sqlState.startsWith(QLatin1String("23")))
        return sqlState == QLatin1String("23505") ? kSameKey : kRefusedValue;
    if (sqlState.startsWith(QLatin1String("08")))
        return QStringLiteral("The server could not be reached; check the network.");
    if (sqlState.startsWith(QLatin1String("40")) || sqlState.startsWith(QLatin1String("55")))
        return kBusy;
    if (sqlState == QLatin1String("42P01") || sqlState == QLatin1String("42703"))
        return kOldStructure;
    return kFailed;
}

}  // namespace platform::db
