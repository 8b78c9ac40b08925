#pragma once
// Text print format "29": the retail bill on pre-printed 5 x 6 inch
// stationery. The values go to fixed places of the printed form: no company
// lines, column titles, rules, terms or page number; ten lines a page
// whatever the margins. Written as "Fenu5X6.txt" in the print folder and
// handed to the company's printer.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone, is said in a box
// and writes nothing. A failed read comes back for the caller to report.
platform::db::Result PrintBillFenu5X6();

}  // namespace printing
