#pragma once
// The rows a counter window keeps in the work database while a bill is under
// way: its pack quantities under the window's own number (TempLanId), the
// goods returned with the bill (SPT, SPDetT) and the prescription entered for
// it (contacts database). Each removal runs in a transaction of its own that
// a failure rolls back.

#include <QtGlobal>

#include "platform/db.h"

namespace sales {

// Takes a window number no other open window holds, also of another program
// on the same folder: one more than the highest in use in the pack rows and
// the reservations, reserved in the same transaction. 0 after a failure.
qint16 TakeTempLanId(platform::db::Result* result = nullptr);
// Gives the number back when the window closes.
platform::db::Result ReleaseTempLanId(qint16 tempLanId);

// The window's pack-quantity rows.
platform::db::Result ClearPackRows(qint16 tempLanId);
// The goods returned with a bill (nothing for 0).
platform::db::Result DeleteScratchReturn(qint32 rfsId);
// A prescription entered for a bill that was not saved (nothing for 0).
platform::db::Result DeletePrescription(qint32 optiId);

}  // namespace sales
