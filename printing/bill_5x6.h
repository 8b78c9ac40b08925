#pragma once
// Text print format "7": the small retail bill on continuous stationery 5
// inches wide and 6 inches high, its heading and closing on 48 to 50 columns
// and its item lines condensed. Written as "BillQYT.txt" in the print folder
// and handed to the company's printer. It prints a document of any kind the
// same way, counter bills included; the kind chooses the stationery margins
// and the message printed at the foot.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId). A kind
// without stationery margins, or a document that is gone ("Bill not found."),
// is said in a box and writes nothing. A failed read comes back for the
// caller to report; nothing then reaches the printer.
platform::db::Result PrintBill5X6();

}  // namespace printing
