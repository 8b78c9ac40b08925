#include "login/exit_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include "login/backup_set.h"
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

QStringList databasesOf(const QDir& program) {
    QStringList files;
    for (const QString& file : program.entryList(QDir::Files, QDir::Name))
        if (IsDatabaseFile(file)) files << file;
    return files;
}

std::function<void(int)>& beforeRemovalHook() {
    static std::function<void(int)> hook;
    return hook;
}

// Removes a backup folder. It is marked unfinished before its first
// database goes (unless a removal cut short marked it already), so that a
// removal killed halfway leaves a folder that a restore refuses and the next
// start drops; the mark goes with the last files.
void dropBackupFolder(const QString& path) {
    QDir folder(path);
    if (!folder.exists()) return;
    const QStringList databases = databasesOf(folder);
    if (!UnfinishedBackupCopies(path) && !MarkUnfinishedBackup(path, databases)) return;
    for (int n = 0; n < databases.size(); ++n) {
        if (beforeRemovalHook()) beforeRemovalHook()(n);
        if (!QFile::remove(folder.filePath(databases[n]))) return;
    }
    folder.removeRecursively();
}

// A restore's safety copy that stopped before it was whole: it still holds
// copies under their temporary names, or no database at all. A whole one
// (every copy under its name, whatever mark is left) is not.
bool halfSafetyCopy(const QDir& folder) {
    return !folder.entryList({QStringLiteral("*") + kPartialCopySuffix}, QDir::Files | QDir::Hidden)
                .isEmpty() ||
           databasesOf(folder).isEmpty();
}

bool copyOne(const QString& from, const QString& target) {
    return platform::files::copyDatabase(from, target) && QFileInfo(target).isFile();
}

// Copies the databases into the folder. A file that cannot be copied is
// listed in *notCopied and its copy from the earlier backup (if any) takes
// its place. Afterwards the folder holds exactly the copies: anything else
// (a part copy, a journal the engine left beside a copy) is removed, so that
// a restore never meets a stale journal. False when the folder cannot be
// brought to that.
bool copyAll(const QDir& program, const QDir& to, const QDir& earlier, QStringList* notCopied) {
    QSet<QString> copied;
    for (const QString& file : databasesOf(program)) {
        const QString target = to.filePath(file);
        if (copyOne(program.filePath(file), target)) {
            copied.insert(file);
            continue;
        }
        notCopied->append(file);
        QFile::remove(target);
        const QString kept = earlier.filePath(file);
        if (QFileInfo(kept).isFile() && QFile::copy(kept, target)) copied.insert(file);
    }
    for (const QString& file : to.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!copied.contains(file) && !QFile::remove(to.filePath(file))) return false;
    return true;
}

}  // namespace

// Puts right what an exit killed during its backup left behind, for any day:
// a folder still being written is thrown away; an earlier backup set aside
// for the swap is dropped when its successor took the name or when its own
// removal had begun, else it takes its name back (it was whole; the
// unfinished one may not be). A restore killed while it took its safety
// copy had not touched the program folder yet: its half safety folder goes.
void TidyInterruptedBackups(const QString& programFolder) {
    QDir program(programFolder);
    for (const QString& name : foldersMatching(program, QString(kSafetyFolderPrefix) + u'*'))
        if (halfSafetyCopy(QDir(program.filePath(name)))) dropBackupFolder(program.filePath(name));
    for (const QString& name : foldersMatching(program, kPrefix + u'*' + kUnfinished))
        dropBackupFolder(program.filePath(name));
    for (const QString& name : foldersMatching(program, kPrefix + u'*' + kReplaced)) {
        const QString whole = name.chopped(kReplaced.size());
        if (QFileInfo::exists(program.filePath(whole)) ||
            UnfinishedBackupCopies(program.filePath(name)))
            dropBackupFolder(program.filePath(name));
        else
            program.rename(name, whole);
    }
}

void SetBeforeBackupRemovalHook(std::function<void(int)> hook) {
    beforeRemovalHook() = std::move(hook);
}

bool IsDatabaseFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("sdb"), Qt::CaseInsensitive) == 0;
}

AutoBackup TakeAutoBackup(const QString& programFolder, const QDate& day) {
    QDir program(programFolder);
    const QString name = kPrefix + QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
    const QString unfinished = name + kUnfinished;
    const QString replaced = name + kReplaced;
    TidyInterruptedBackups(programFolder);

    AutoBackup backup;
    const auto failed = [&] {
        dropBackupFolder(program.filePath(unfinished));
        return AutoBackup{QString(), databasesOf(program)};
    };
    // The new folder is marked while it fills, so that a restore never
    // takes it half copied; copyAll leaves only the copies in it.
    if (!program.mkdir(unfinished) ||
        !MarkUnfinishedBackup(program.filePath(unfinished), databasesOf(program)))
        return failed();
    if (!copyAll(program, QDir(program.filePath(unfinished)), QDir(program.filePath(name)),
                 &backup.notCopied))
        return failed();
    // Directories cannot be renamed over one another: the earlier backup
    // steps aside first, and comes back if the new one cannot take the name.
    const bool hadEarlier = QFileInfo::exists(program.filePath(name));
    if (hadEarlier && !program.rename(name, replaced)) return failed();
    if (!program.rename(unfinished, name)) {
        if (hadEarlier) program.rename(replaced, name);
        return failed();
    }
    if (hadEarlier) dropBackupFolder(program.filePath(replaced));
    backup.folder = program.filePath(name);
    return backup;
}

QString NotCopiedMessage(const QStringList& notCopied) {
    if (notCopied.isEmpty()) return {};
    return QStringLiteral("The backup could not copy these files:\r\n\r\n") +
           notCopied.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nThe earlier backup of each is kept.");
}

}  // namespace login
