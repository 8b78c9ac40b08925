#pragma once
// Text print format "6": the bill on pre-printed 6 x 6 inch stationery: a
// number-and-date line at the top, the lines with their quantity and unit,
// and a short foot with the document's narration, the discount and the
// totals. Written as "QLBill6X6.txt" in the print folder and handed to the
// company's printer. The linked return is not printed.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone, is said in a box
// and writes nothing. A failed read comes back for the caller to report.
platform::db::Result PrintBillQL();

}  // namespace printing
