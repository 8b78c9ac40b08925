#pragma once
// Text print format "10": the retail bill on plain 5 x 6 inch stationery with
// the shop's name and address at the top, its lines condensed, the linked
// return taken back on the same bill, the amount in words, the shop's terms
// and the salesman. Written as "Retl5X6.txt" in the print folder and handed
// to the company's printer.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone, is said in a box
// and writes nothing. A failed read comes back for the caller to report.
platform::db::Result PrintBillRetlDWR5X6();

}  // namespace printing
