#pragma once
// Text print format "1": a general 80-column print of any saved document
// (sales invoice, counter bill, challan, return, purchase) on plain
// continuous paper, written as "Pur.txt" in the print folder and handed to
// the company's printer. It needs no stationery margins and makes no page
// breaks: a document longer than the 25-line body simply prints longer.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId of the
// working context). A document that is gone says "Bill is deleted by
// somebody." and writes nothing; a printer that does not take the file says
// so and the file stays. A failed read comes back for the caller to report.
platform::db::Result PrintDocumentText();

}  // namespace printing
