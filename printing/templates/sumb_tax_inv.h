#pragma once
// Text print formats "45", "46", "50", "51", "53" and "54" (and "30", "32",
// "44" with the counter's "Tax Invoice" box ticked): one shop's roll-width tax
// invoice, sales invoice or sales return of a counter bill, in a wide layout
// or, for "51" and "54", a narrow one of 34 columns. Written as "SumbSal.txt"
// in the print folder and handed to the company's printer.

#include "printing/format_catalogue.h"
#include "printing/templates/sumbra_family.h"

namespace printing {

// The item lines and closing blocks of the two layouts.
struct SumbTaxInvBodies {
    SumbraBodies wide;
    SumbraBodies narrow;
};

// Prints the bill of the print target (lngCurTrnId): the top margin, the
// head, the layout's item lines and closing block, the bottom margin. A bill
// that is gone is said and writes nothing; failed reads come back.
platform::db::Result PrintBillSumbTaxInv(const SumbraArgs& args, const SumbTaxInvBodies& bodies);

// The heads of the wide and the narrow layout.
platform::db::Result PrintTaxInvHead(SumbraBill& print);
platform::db::Result PrintTaxInvHead2(SumbraBill& print);

// The item lines and closing blocks of the wide layout (with MRP and tax
// columns, the tax summary and the VAT declaration) and the narrow one.
platform::db::Result PrintSumbTaxInvDetail(SumbraBill& print);
platform::db::Result PrintSumbTaxInvFoot(SumbraBill& print);
platform::db::Result PrintSumbTaxInvDetail2(SumbraBill& print);
platform::db::Result PrintSumbTaxInvFoot2(SumbraBill& print);
SumbTaxInvBodies TaxInvBodies();

// The layout as the catalogue calls it, to be registered under
// "PrintBillSumbTaxInv" with SumbTaxInvKinds().
TextLayout SumbTaxInvLayout(SumbTaxInvBodies bodies);

}  // namespace printing
