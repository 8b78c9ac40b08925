#pragma once
// Text print formats "30", "32" and "44" (without the counter's "Tax
// Invoice" box): one shop's roll-width cash bill of a counter cash bill or
// credit invoice, or with "44" an estimate. Written as "SumbSal.txt" in the
// print folder and handed to the company's printer.

#include "printing/format_catalogue.h"
#include "printing/templates/sumbra_family.h"

namespace printing {

// Prints the bill of the print target (lngCurTrnId): the top margin, the
// head, the item lines and closing block, the bottom margin. A bill that is
// gone is said and writes nothing; any other failure is said and the print
// goes on.
platform::db::Result PrintBillSumbra(const SumbraArgs& args, const SumbraBodies& bodies);

// The head, with the computer and the signed-on user.
platform::db::Result PrintSumbraHead(SumbraBill& print);

// The layout as the catalogue calls it, to be registered under
// "PrintBillSumbra" with SumbraKinds().
TextLayout SumbraLayout(SumbraBodies bodies);

}  // namespace printing
