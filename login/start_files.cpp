/*
 * Fills the program folder with listed working files it lacks, and tells whether the system
 * database has a company row. The list that ReadStartFiles takes from the settings database is
 * meant for CopyMissingStartFiles. The company check uses the shared system connection and needs
 * no list.
 */
#include "login/start_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"

namespace login {

namespace db = platform::db;

namespace {

// The copy as a database is tried first; if it fails, its remains are removed, because QFile::copy
// refuses to overwrite an existing target. A missing template is passed over silently.
void copyStartFile(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) return;
    if (!platform::files::copyDatabase(from, to)) {
        QFile::remove(to);
        QFile::copy(from, to);
    }
}

}  // namespace

QList<StartFile> ReadStartFiles(const QString& filesDb) {
    QList<StartFile> files;
    db::PrivateConnection settings(filesDb);
    QSqlQuery query;
    if (!settings.isOpen() ||
        !db::select(settings.name(),
                    QStringLiteral("select * from Files where MdlId=16 and FileType = '1'"), {},
                    &query))
        return files;
    while (query.next())
        files.append({core::TextVal(query.value(QStringLiteral("FrFile"))),
                      core::TextVal(query.value(QStringLiteral("ToFile"))),
                      core::TextVal(query.value(QStringLiteral("Ext1")))});
    return files;
}

void CopyMissingStartFiles(const QList<StartFile>& files) {
    for (const StartFile& file : files) {
        if (file.ext1 != QLatin1String("0") || file.to.isEmpty()) continue;
        const QString to = platform::files::inProgramFolder(file.to);
        // An existing file may hold working data, so a later start must leave it.
        if (QFileInfo::exists(to)) continue;
        copyStartFile(platform::files::inProgramFolder(file.from), to);
    }
}

bool NoCompanyExists() {
    // A system database that could not be opened has been reported already.
    if (!db::isOpen(db::cnSys)) return true;
    return !core::IsRecExist(db::cnSys, QStringLiteral("Select * from NewMst"));
}

}  // namespace login
