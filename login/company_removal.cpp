/*
 * Deletes the register rows of a company or of one year, then the year databases those rows named.
 * The names are collected before the rows go, and files are touched only after the commit, so a
 * failure among the rows leaves every file in place. In between, the open connections are closed
 * if the removal concerns the open year. The working context helps to decide that and loses its
 * selection at the end.
 */
#include "login/company_removal.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "core/connections.h"
#include "core/context.h"
#include "platform/files.h"

namespace login {

namespace db = platform::db;
namespace files = platform::files;

namespace {

// The DbName of each year removed, read inside the removal's transaction.
db::Result readYearFiles(qint16 newId, qint16 oldId, QStringList* names) {
    QString sql = QStringLiteral("Select DbName from OldMst where NewId = ?");
    QVariantList values{newId};
    if (oldId != 0) {
        sql += QStringLiteral(" And OldId = ?");
        values << oldId;
    }
    QSqlQuery query;
    if (db::Result read = db::select(db::cnSys, sql, values, &query); !read) return read;
    while (query.next()) {
        const QString name = query.value(0).toString().trimmed();
        if (!name.isEmpty()) names->append(name);
    }
    return {};
}

db::Result deleteRows(qint16 newId, qint16 oldId) {
    if (oldId != 0)
        return db::exec(db::cnSys,
                        QStringLiteral("Delete from OldMst where NewId = ? And OldId = ?"),
                        {newId, oldId});
    if (db::Result years =
            db::exec(db::cnSys, QStringLiteral("Delete from OldMst where NewId = ?"), {newId});
        !years)
        return years;
    return db::exec(db::cnSys, QStringLiteral("Delete from NewMst where NewId = ?"), {newId});
}

db::Result removeRows(qint16 newId, qint16 oldId, QStringList* names) {
    db::Transaction transaction(db::cnSys);
    if (!transaction.begun()) return transaction.begun();
    // Must come before deleteRows, as the DbName values vanish with the rows. An early return here
    // or below leaves the transaction uncommitted.
    if (db::Result read = readYearFiles(newId, oldId, names); !read) return read;
    if (db::Result removed = deleteRows(newId, oldId); !removed) return removed;
    return transaction.commit();
}

// A year file lies in the program folder: only the name of DbName counts, so
// that a row can never point the deletion elsewhere.
QString yearFilePath(const QString& dbName) {
    // Any folder in the stored name is dropped: "old/T11.sdb" becomes T11.sdb in the program
    // folder.
    return files::resolveCase(files::inProgramFolder(QFileInfo(dbName).fileName()));
}

// Asked after the commit, when the removed rows no longer count, so a hit means that a remaining
// year uses the file.
bool stillNamed(const QString& dbName) {
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnSys, QStringLiteral("Select Count(*) from OldMst where DbName = ?"),
                   {dbName}, &query);
    // When it cannot be told, the file is kept: a file left over loses nothing.
    return !read || !query.next() || query.value(0).toInt() > 0;
}

// The canonical path resolves links and relative parts, so two spellings of one file compare
// equal. It is empty for a file that does not exist, and without the check two missing files would
// pass as the same.
bool sameFile(const QString& a, const QString& b) {
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

bool takesOpenYear(qint16 newId, qint16 oldId, const QStringList& paths) {
    const core::WorkingContext& c = core::ctx();
    // With company 3 and year 7 selected, removing (3, 0) or (3, 7) matches at once, while (3, 8)
    // goes on to the comparison of files. A context without a company never matches here.
    if (c.intNewId == newId && (oldId == 0 || c.intOldId == oldId) && c.intNewId != 0) return true;
    if (!db::isOpen(db::cnYear)) return false;
    const QString open = db::filePath(db::cnYear);
    // Catches a year database that is open although the context names another year or none.
    for (const QString& path : paths)
        if (sameFile(path, open)) return true;
    return false;
}

void deleteFile(const QString& path, QStringList* notDeleted) {
    if (!QFileInfo::exists(path)) return;
    if (!QFile::remove(path)) {
        notDeleted->append(QFileInfo(path).fileName());
        return;
    }
    // SQLite's side files go only once the database itself is gone: while it remains, the -wal
    // file may hold committed data not yet moved into it. Failing to remove them is not reported.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

void clearSelection() {
    core::WorkingContext& c = core::ctx();
    c.intNewId = 0;
    c.intOldId = 0;
    // The condition is built from the ids, so it has to be rebuilt or it would go on naming the
    // old selection.
    c.strIdCond = core::BuildIdCond(c.intNewId, c.intOldId, c.strSttsId);
}

}  // namespace

CompanyRemoval RemoveCompanyOrYear(qint16 newId, qint16 oldId) {
    CompanyRemoval outcome;
    QStringList names;
    outcome.saved = removeRows(newId, oldId, &names);
    if (!outcome.saved) return outcome;
    QStringList paths;
    for (const QString& name : names)
        if (!stillNamed(name)) paths << yearFilePath(name);
    // Has to happen before the deletion, since Windows refuses to delete a file that is held open.
    if (takesOpenYear(newId, oldId, paths)) {
        core::lists().closeAll();
        core::CloseCompConns();
        outcome.closedOpenYear = true;
    }
    for (const QString& path : paths) deleteFile(path, &outcome.notDeleted);
    // Reached even when some files could not be deleted, because their rows are gone by now. A
    // failed removal of the rows has returned earlier and keeps the selection.
    clearSelection();
    return outcome;
}

}  // namespace login
