/*
 * Checks, probes and replaces a company's edit/delete password in its NewMst row on cnSys. Both
 * reading paths share one helper that tells a missing row from an empty password, and each sets
 * its output before touching the database, so that an early return leaves that answer standing.
 * Writing hashes the text first, then reads and updates the row inside one transaction.
 */
#include "login/edit_delete_password.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/password_hash.h"

namespace login {

namespace db = platform::db;

namespace {

// The stored hash of the company's password (empty for none); *found is
// false when the company has no row.
db::Result readStoredPassword(qint16 newId, QString* stored, bool* found) {
    stored->clear();
    *found = false;
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSys, QStringLiteral("Select EdtDelPass from NewMst where NewId = ?"),
                       {newId}, &query);
        !read)
        return read;
    *found = query.next();
    if (*found) *stored = core::TextVal(query.value(0));
    return {};
}

}  // namespace

db::Result CheckEditDeletePassword(qint16 newId, const QString& typed, bool* matches) {
    *matches = false;
    QString stored;
    bool found = false;
    // A company without a row returns success here with *matches still false, so even an empty
    // typed text is refused; the empty text matches only where the row exists.
    if (const db::Result read = readStoredPassword(newId, &stored, &found); !read || !found)
        return read;
    *matches = stored.isEmpty() ? typed.isEmpty() : platform::VerifyPassword(typed, stored);
    return {};
}

db::Result HasEditDeletePassword(qint16 newId, bool* isSet) {
    *isSet = true;
    QString stored;
    bool found = false;
    // A missing row is not told apart here: stored is then still empty, so *isSet becomes false.
    if (const db::Result read = readStoredPassword(newId, &stored, &found); !read) return read;
    // An empty password set is no password either.
    *isSet = !stored.isEmpty() && !platform::VerifyPassword(QString(), stored);
    return {};
}

bool IsEditDeletePassword(const QString& typed) {
    bool matches = false;
    if (const db::Result read = CheckEditDeletePassword(core::ctx().intNewId, typed, &matches);
        !read)
        core::ShowLibError(QStringLiteral("Edit / Delete Passward"), read.error());
    return matches;
}

db::Result SetEditDeletePassword(qint16 newId, const QString& password, bool* found) {
    *found = false;
    // Trimming comes before the cut, so leading blanks use up none of the 15 characters.
    const QString hash = platform::HashPassword(password.trimmed().left(kEditDeletePasswordLength));
    return db::inTransaction(db::cnSys, [&]() -> db::Result {
        QSqlQuery query;
        if (const db::Result read =
                db::select(db::cnSys, QStringLiteral("Select NewRes2 from NewMst where NewId = ?"),
                           {newId}, &query);
            !read)
            return read;
        if (!query.next()) return {};
        *found = true;
        // A 20-character text keeps its last 5 characters behind 15 blanks; one of 15 or fewer
        // leaves no options and becomes 15 blanks.
        const QString options = core::TextVal(query.value(0)).mid(kEditDeletePasswordLength);
        const QString newRes2 = QString(kEditDeletePasswordLength, QLatin1Char(' ')) + options;
        return db::exec(
            db::cnSys,
            QStringLiteral("Update NewMst set NewRes2 = ?, EdtDelPass = ? where NewId = ?"),
            {newRes2, hash, newId});
    });
}

}  // namespace login
