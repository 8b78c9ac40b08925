#pragma once
// Text print format "65" (without the counter's "Tax Invoice" box): a shop's
// pre-printed bill of 36 lines with a left margin; only the customer, date,
// number, item lines and totals are written, at their places. Written as
// "Tessaw.txt" in the program folder and handed to the company's printer.

#include <functional>

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/templates/preprinted_bill.h"

namespace printing {

// One print of one bill.
struct TessawBill : LeftMarginBill {
    double totPack = 0;  // the packs of the lines
};

// The rest of the bill after the head: item lines (with the page breaks) and
// the closing block.
using TessawBody = std::function<platform::db::Result(TessawBill&)>;

// Prints the bill of the print target (lngCurTrnId), whatever its kind. A
// kind without stationery margins, or a bill that is gone or has no lines, is
// said and writes nothing; a failure of the body is said and the part written
// is printed.
platform::db::Result PrintBillTessaw(const TessawBody& body);

// The head of every page, led by the top margin.
platform::db::Result PrintTessawHead(TessawBill& p);
// Closes a full page with "P.T.O." and the bottom margin, and opens the next
// (a failure is said and the print goes on).
void PrintTessawPageBreak(TessawBill& p);

// The item lines with the boxes on their right (bill number on the first
// line of a page, packs on the 8th, bill amount on the 15th), the tax by VAT
// rate, CST and other taxes, the filled item area and the closing block with
// the amount in words. Failed reads come back.
platform::db::Result PrintTessawBody(TessawBill& p);

// The layout as the catalogue calls it, to be registered under
// "PrintBillTessaw" for every kind.
TextLayout TessawLayout(TessawBody body);

}  // namespace printing
