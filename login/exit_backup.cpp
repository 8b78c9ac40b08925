#include "login/exit_backup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include "platform/files.h"

namespace login {
namespace {

const QString kPrefix = QStringLiteral("AutoBack-");
const QString kUnfinished = QStringLiteral(".unfinished");
const QString kReplaced = QStringLiteral(".replaced");

QStringList foldersMatching(const QDir& program, const QString& pattern) {
    return program.entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDir::Name);
}

// Puts right what an exit killed during its backup left behind, for any day:
// a folder still being written is thrown away; an earlier backup set aside
// for the swap is dropped when its successor took the name, else it takes
// its name back (it was whole; the unfinished one may not be).
void tidyInterruptedBackups(QDir program) {
    for (const QString& name : foldersMatching(program, kPrefix + u'*' + kUnfinished))
        QDir(program.filePath(name)).removeRecursively();
    for (const QString& name : foldersMatching(program, kPrefix + u'*' + kReplaced)) {
        const QString whole = name.chopped(kReplaced.size());
        if (QFileInfo::exists(program.filePath(whole)))
            QDir(program.filePath(name)).removeRecursively();
        else
            program.rename(name, whole);
    }
}

// Copies the databases into the folder; false at the first copy that fails.
// Afterwards the folder holds exactly the copies: anything else (a journal
// the engine left beside a copy) is removed, so that a restore never meets
// a stale journal.
bool copyAll(const QDir& program, const QDir& to) {
    QSet<QString> copied;
    for (const QString& file : program.entryList(QDir::Files, QDir::Name)) {
        if (!IsDatabaseFile(file)) continue;
        const QString target = to.filePath(file);
        if (!platform::files::copyDatabase(program.filePath(file), target) ||
            !QFileInfo(target).isFile())
            return false;
        copied.insert(file);
    }
    for (const QString& file : to.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!copied.contains(file) && !QFile::remove(to.filePath(file))) return false;
    return true;
}

}  // namespace

bool IsDatabaseFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("sdb"), Qt::CaseInsensitive) == 0;
}

QString TakeAutoBackup(const QString& programFolder, const QDate& day) {
    QDir program(programFolder);
    const QString name = kPrefix + QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
    const QString unfinished = name + kUnfinished;
    const QString replaced = name + kReplaced;
    tidyInterruptedBackups(program);

    if (!program.mkdir(unfinished)) return {};
    if (!copyAll(program, QDir(program.filePath(unfinished)))) {
        QDir(program.filePath(unfinished)).removeRecursively();
        return {};
    }
    // Directories cannot be renamed over one another: the earlier backup
    // steps aside first, and comes back if the new one cannot take the name.
    const bool hadEarlier = QFileInfo::exists(program.filePath(name));
    if (hadEarlier && !program.rename(name, replaced)) {
        QDir(program.filePath(unfinished)).removeRecursively();
        return {};
    }
    if (!program.rename(unfinished, name)) {
        if (hadEarlier) program.rename(replaced, name);
        QDir(program.filePath(unfinished)).removeRecursively();
        return {};
    }
    if (hadEarlier) QDir(program.filePath(replaced)).removeRecursively();
    return program.filePath(name);
}

}  // namespace login
