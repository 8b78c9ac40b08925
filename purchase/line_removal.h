#pragma once
// The scratch extra-field rows (SPDetExt of the work database) that follow a
// line taken off the purchase grid: the removed line's rows go, and the rows
// of every line below it move up with their line, in one transaction, so
// that a failure leaves every row where it was.

#include "platform/db.h"

namespace purchase {

// Lines are numbered by their serial (row): the rows of line `row` of the
// document `spId` under the window's scratch key are deleted and those of
// lines row + 1 to lastRow become row to lastRow - 1.
platform::db::Result MoveScratchRowsUp(qint32 spId, qint16 tempLanId, int row, int lastRow);

}  // namespace purchase
