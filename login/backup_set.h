#pragma once
// The mark of a backup folder whose set of copies is being replaced. A
// backup writes its copies beside the older ones, marks the folder, puts the
// copies in place and only then removes the mark; the exit backup marks its
// new folder while it fills it. A folder that carries the mark holds no whole
// set (some copies new, some older, some missing), so a restore refuses it.

#include <QString>
#include <QStringList>
#include <optional>

namespace login {

// Marks the folder as holding an unfinished backup of the named files.
bool MarkUnfinishedBackup(const QString& folder, const QStringList& names);

// Removes the mark once every copy is in place.
bool ClearUnfinishedBackupMark(const QString& folder);

// The files an unfinished backup of the folder was writing; none when the
// folder carries no mark.
std::optional<QStringList> UnfinishedBackupNames(const QString& folder);

}  // namespace login
