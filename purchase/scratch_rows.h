#pragma once
// The scratch rows a purchase window keeps in the work database while a
// document is typed (the extra field values of its lines, SPDetExt), under
// the window's own scratch key.

#include <QString>

namespace purchase {

// Reserves the window's key (core/temp_lane) and removes any rows an earlier
// holder of the key left behind; 0 when no key could be reserved.
qint16 ReserveScratchKey();

// Removes the window's rows (at every reset and when it closes); false after
// a failure, which has been shown.
bool ClearScratchRows(qint16 tempLanId);

// Removes the window's rows and gives its key back (when it closes).
void ReleaseScratchKey(qint16 tempLanId);

}  // namespace purchase
