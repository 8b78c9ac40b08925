#include "login/exit_backup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "platform/files.h"

namespace login {

bool IsDatabaseFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("sdb"), Qt::CaseInsensitive) == 0;
}

QString TakeAutoBackup(const QString& programFolder, const QDate& day) {
    const QDir program(programFolder);
    const QString folder = program.filePath(
        QStringLiteral("AutoBack-") + QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy")));
    QDir().mkpath(folder);
    const QStringList files = program.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (IsDatabaseFile(file))
            platform::files::copyDatabase(program.filePath(file), QDir(folder).filePath(file));
    return folder;
}

}  // namespace login
