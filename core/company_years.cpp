/*
 * Lists a company's years from OldMst, turns a stored database name into a file path, and probes a
 * database for a row.
 */
#include "core/company_years.h"

#include <QFileInfo>
#include <QSqlQuery>

#include "platform/files.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
namespace files = platform::files;

namespace {

bool missingTable(const db::Result& result) {
    return result.error().providerSays(QLatin1StringView("no such table"));
}

}  // namespace

// Appends, so entries already in the list stay; a failed select leaves it untouched. Rows come in
// no guaranteed order.
db::Result ReadCompanyYears(qint16 newId, QList<CompanyYear>* years) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnSys,
            QStringLiteral("select OldId, OldFrDt, OldToDt, DbName from OldMst where NewId = ?"),
            {newId}, &query);
        !read)
        return read;
    while (query.next())
        years->append({static_cast<qint16>(query.value(0).toInt()),
                       platform::vb::ParseStoredDate(query.value(1).toString()).date(),
                       platform::vb::ParseStoredDate(query.value(2).toString()).date(),
                       query.value(3).toString()});
    return {};
}

QString YearFilePath(const QString& dbName) {
    // Drops the folder part: "data/y1.db" is looked up as "y1.db" in the program folder.
    return files::resolveCase(files::inProgramFolder(QFileInfo(dbName).fileName()));
}

bool FindsRow(const QString& cn, const QString& sql, const QVariantList& values, bool* failed) {
    QSqlQuery query;
    const db::Result read = db::select(cn, sql, values, &query);
    if (!read) {
        // A missing table counts as no row. The flag is never cleared here, so callers must start
        // it at false.
        if (!missingTable(read)) *failed = true;
        return false;
    }
    return query.next();
}

}  // namespace core
