#include "login/backup_set.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace login {

namespace {

const QString kMark = QStringLiteral("backup.unfinished");

QString markPath(const QString& folder) {
    return QDir(folder).filePath(kMark);
}

}  // namespace

bool MarkUnfinishedBackup(const QString& folder, const QStringList& names) {
    QSaveFile mark(markPath(folder));
    if (!mark.open(QIODevice::WriteOnly)) return false;
    mark.write(names.join(QLatin1Char('\n')).toUtf8());
    return mark.commit();
}

bool ClearUnfinishedBackupMark(const QString& folder) {
    const QString path = markPath(folder);
    return !QFile::exists(path) || QFile::remove(path);
}

std::optional<QStringList> UnfinishedBackupNames(const QString& folder) {
    QFile mark(markPath(folder));
    if (!mark.exists()) return std::nullopt;
    if (!mark.open(QIODevice::ReadOnly)) return QStringList();
    return QString::fromUtf8(mark.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace login
