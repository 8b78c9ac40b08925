#pragma once
// Text print format "17": the retail bill on pre-printed 8 x 6 inch
// stationery with a counterfoil at the right. The bill takes 100 condensed
// columns; a few lines carry, after them, the bill number, the date, the
// total quantity or the net amount in double width for the counterfoil.
// Written as "RetlZP8X6.txt" in the print folder and handed to the company's
// printer. The linked return is not printed.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone, is said in a box
// and writes nothing. A failed read comes back for the caller to report.
platform::db::Result PrintBillRetlZP();

}  // namespace printing
