#pragma once
// The mark of a backup folder whose set of copies is being replaced. A
// backup writes its copies beside the older ones, marks the folder, puts the
// copies in place and only then removes the mark; the exit backup marks its
// new folder while it fills it, and a backup folder being removed is marked
// before its first file goes. A folder that carries the mark holds no whole
// set (some copies new, some older, some missing), so a restore refuses it.
//
// Where the backup knows the copies it is putting in place, the mark keeps
// the fingerprint of each, so that the files still holding something else
// can be told exactly, whatever a later backup left beside them.

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace login {

// What a backup adds to the name of each copy until its set is whole
// ("SYS.mdb.partial").
inline constexpr QLatin1String kPartialCopySuffix(".partial");

// The folders that keep a restore's safety copy of the program folder's
// databases ("NewAutoBack-dd-MMM-yyyy", "...-2").
inline constexpr QLatin1String kSafetyFolderPrefix("NewAutoBack-");

// One file of a marked set: its name, and the fingerprint of the copy that
// is to stand under that name (empty where the mark does not know it).
struct MarkedCopy {
    QString name;
    QByteArray fingerprint;
};

// The fingerprint of a file's content; empty when the file cannot be read.
QByteArray CopyFingerprint(const QString& path);

// Marks the folder as holding an unfinished backup of the copies, or of the
// named files when their copies are not known.
bool MarkUnfinishedBackup(const QString& folder, const QList<MarkedCopy>& copies);
bool MarkUnfinishedBackup(const QString& folder, const QStringList& names);

// Removes the mark once every copy is in place.
bool ClearUnfinishedBackupMark(const QString& folder);

// The files an unfinished backup of the folder was putting in place; none
// when the folder carries no mark.
std::optional<QList<MarkedCopy>> UnfinishedBackupCopies(const QString& folder);

}  // namespace login
