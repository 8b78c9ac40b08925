#pragma once
// A shop's 8 x 6 inch layout of a saved trade document: the tax invoice with
// the buyer's address, the lines with their VAT, and the VAT declaration; the
// sales return, quotation, goods received note and delivery challans with
// their own heads. Written as "Wexbury8X6.txt" in the print folder and handed
// to the company's printer. No print format number leads here: a shop's print
// dispatch calls it by its name.

#include "platform/db.h"

namespace printing {

// Prints the document of the print target (intDocId, lngCurTrnId) of a kind
// of TradeKinds(). A kind without stationery margins, or a document that is
// gone, is said and writes nothing. A failed read comes back.
platform::db::Result PrintBillWexbury();

}  // namespace printing
