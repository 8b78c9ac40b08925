#pragma once
// Text print format "63": a shop's pre-printed bill of 24 lines; only the
// number, the date, the item lines and the totals are written, at their
// places. Written as "Kelvo.txt" in the program folder and handed to the
// company's printer.

#include "platform/db.h"

namespace printing {

// Prints the bill of the print target (lngCurTrnId), whatever its kind. A
// kind without stationery margins, or a bill that is gone or has no lines, is
// said and writes nothing. A failed read comes back.
platform::db::Result PrintBillKelvo();

}  // namespace printing
