#pragma once
// Text print format "22": a saved bill on stationery 36 lines high, with a
// body of 90 condensed columns and a side column to its right that repeats
// the bill number and the total quantity. No column heading and no labels
// at the top; the amount in words, the bill-level amounts and the net
// amount at the bottom. Written as "RetlWulo.txt" in the print folder and
// handed to the company's printer.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId selects the stationery
// margins, lngCurTrnId the bill), of any kind. A kind without margins or a
// bill that is gone is said in a box and nothing is written. A failed read
// comes back for the caller to report.
platform::db::Result PrintBillRetlJXV();

}  // namespace printing
