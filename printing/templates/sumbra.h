#pragma once
// Text print formats "30", "32" and "44" (without the counter's "Tax
// Invoice" box): one shop's roll-width cash bill of a counter cash bill or
// credit invoice, or with "44" an estimate. Written as "SumbSal.txt" in the
// print folder and handed to the company's printer.

#include <QList>

#include "printing/format_catalogue.h"
#include "printing/standard_bill.h"
#include "printing/templates/sumbra_family.h"

namespace printing {

// Prints the bill of the print target (lngCurTrnId): the top margin, the
// head, the item lines and closing block, the bottom margin. A bill that is
// gone is said and writes nothing; any other failure is said and the print
// goes on.
platform::db::Result PrintBillSumbra(const SumbraArgs& args, const SumbraBodies& bodies);

// The head, with the computer and the signed-on user.
platform::db::Result PrintSumbraHead(SumbraBill& print);

// The item lines of the bill, and its closing block with the linked return,
// the payments, the registration numbers and, with a return, the messages.
// Each body line goes through the bill's afterBodyLine check.
platform::db::Result PrintSumbraDetail(SumbraBill& print);
platform::db::Result PrintSumbraFoot(SumbraBill& print);
SumbraBodies CashBillBodies();

// The pieces the paged cash bill shares: the item lines of a list (the
// bill's own added to the running totals as they are written), the
// totals between rules, the linked return with its settlement, and the
// block from the savings to the registration numbers. The return's and the
// settlement's lines count as body lines.
void WriteRetailLines(SumbraBill& print, const QList<BillLine>& lines, bool billLines);
void WriteRetailTotals(SumbraBill& print);
platform::db::Result WriteLinkedReturn(SumbraBill& print, bool* linked);
platform::db::Result WriteRetailPayments(SumbraBill& print);

// The layout as the catalogue calls it, to be registered under
// "PrintBillSumbra" with SumbraKinds().
TextLayout SumbraLayout(SumbraBodies bodies);

}  // namespace printing
