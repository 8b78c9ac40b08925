#pragma once
// The rows a counter window keeps in the work database while a bill is under
// way: its pack quantities under the window's own number (TempLanId, reserved
// through core/temp_lane), the
// goods returned with the bill (SPT, SPDetT) and the prescription entered for
// it (contacts database). Each removal runs in a transaction of its own that
// a failure rolls back.

#include <QtGlobal>

#include "platform/db.h"

namespace sales {

// The window's pack-quantity rows.
platform::db::Result ClearPackRows(qint16 tempLanId);
// The goods returned with a bill (nothing for 0).
platform::db::Result DeleteScratchReturn(qint32 rfsId);
// A prescription entered for a bill that was not saved (nothing for 0).
platform::db::Result DeletePrescription(qint32 optiId);

}  // namespace sales
