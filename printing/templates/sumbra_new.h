#pragma once
// Text print format "68": one shop's roll-width cash bill of a counter cash
// bill or credit invoice in pages of 48 lines, each page closed by the bill's
// closing block and its bottom margin. Written as "SumbSal.txt" in the print
// folder and handed to the company's printer.

#include "printing/format_catalogue.h"
#include "printing/templates/sumbra_family.h"

namespace printing {

// The lines of a page.
inline constexpr int kSumbraPageLines = 48;
// The lines a page keeps for its head and closing block beyond its margins.
inline constexpr int kSumbraHeadAndFootLines = 20;

// Prints the bill of the print target (lngCurTrnId): the head, the item lines
// with their page breaks and the closing block (which writes the last bottom
// margin). A kind without stationery margins or a bill that is gone is said
// and writes nothing; any other failure is said and the print goes on.
platform::db::Result PrintBillSumbraNew(const SumbraArgs& args, const SumbraBodies& bodies);

// The head of every page, led by the top margin; a failure is said with the
// routine's tag and the head goes on.
void PrintHead(SumbraBill& print);

// Called by the item lines after each line they count: when the body of the
// page is full and a further row follows (or the rows are through), the
// closing block, the bottom margin and the next page's head.
void PrintPageBreak(SumbraBill& print);

// The item lines of the paged cash bill: the bill's lines and, with a linked
// return, the totals and the return section, each a counted body line with
// its page check; then the body filled to its height. The closing block of
// the last page (the totals when there is no return, savings, payments,
// registration numbers, messages with a return, the bottom margin), and that
// of the other pages (the Total of the lines so far between rules).
platform::db::Result PrintPagedDetail(SumbraBill& print);
platform::db::Result PrintPagedFoot(SumbraBill& print);
platform::db::Result PrintPageFoot(SumbraBill& print);
SumbraBodies PagedCashBillBodies();

// The layout as the catalogue calls it, to be registered under
// "PrintBillSumbraNew" with SumbraKinds().
TextLayout SumbraNewLayout(SumbraBodies bodies);

}  // namespace printing
