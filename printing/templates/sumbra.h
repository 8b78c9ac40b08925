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

// The pieces the paged cash bill shares. A body line is written, then
// checked by the bill's afterBodyLine (the page check of the paged layout),
// and rows.current moves on to the next body line.
void BodyLine(SumbraBill& print, const QString& text);
// The item lines of a list, the bill's own added to the running figures as
// they are written, and how many body lines a list takes.
void WriteRetailLines(SumbraBill& print, const QList<BillLine>& lines, bool billLines);
int RetailBodyLines(const SumbraBill& print, const QList<BillLine>& lines);
// The Total line of the lines so far; the rule, Total and Net lines.
QString TotalLineText(const SumbraBill& print);
void WriteRetailTotals(SumbraBill& print);
// The return taken back with the bill, read by its own id; linked is false
// when the bill has none.
platform::db::Result ReadLinkedReturn(const SumbraBill& print, SavedBill* returned, bool* linked);
// The "Return" rule, the return's lines, its amount and the settlement with
// the bill's net (a whole number of any size).
void WriteReturnSection(SumbraBill& print, const SavedBill& returned);
// The rule, the savings (with pitchLineWithoutSavings a lone DC2 line when
// there are none), the payments and, but for the estimate, the registration
// numbers.
platform::db::Result WriteRetailPayments(SumbraBill& print, bool pitchLineWithoutSavings);
// With a linked return: a DC2 line and the company's messages.
platform::db::Result WriteReturnMessages(SumbraBill& print);

// The layout as the catalogue calls it, to be registered under
// "PrintBillSumbra" with SumbraKinds().
TextLayout SumbraLayout(SumbraBodies bodies);

}  // namespace printing
