#pragma once
// Databases replaced as one set: each new file is first written whole beside
// its target under a temporary name; then a marker naming the set is written,
// every target is replaced by its new file (its write-ahead log going with
// it), and the marker is removed. A program killed during the swap finishes
// it at its next start from the marker; one killed before the marker stood
// leaves the old files, and the temporary ones are removed. So the folder
// never holds a mix of old and new files.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace platform::files {

// Where the new file of a target is written before the swap.
QString PendingCopyPath(const QString& target);

// Replaces each named file of the folder by its pending copy. The files'
// connections must be closed.
db::Result SwapInPendingCopies(const QString& folder, const QStringList& names);

// At start: a swap the marker shows unfinished is finished; pending copies
// without a marker are removed. Gives the names it swapped in.
QStringList FinishInterruptedSwap(const QString& folder);

}  // namespace platform::files
