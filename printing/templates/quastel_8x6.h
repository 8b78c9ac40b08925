#pragma once
// Text print format "69" (from the counter's Print button): a shop's
// pre-printed 8 x 6 inch bill of 36 lines with a left margin; only the
// customer, number, kind, date, salesman, item lines and the amount with its
// words are written, at their places. Written as "Quastel.txt" in the program
// folder and handed to the company's printer.

#include <functional>

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/templates/preprinted_bill.h"

namespace printing {

// One print of one bill.
struct QuastelBill : LeftMarginBill {
    QString salesman;
    double totQty = 0;
    double billAmt = 0;     // the bill amount the last foot prints
    bool bodyDone = false;  // the last line has been written
};

// The item lines of the bill, with their page checks; it sets the bill
// amount and marks the body done.
using QuastelBody = std::function<platform::db::Result(QuastelBill&)>;

// Prints the bill of the print target (lngCurTrnId), whatever its kind. A
// kind without stationery margins, or a bill that is gone or has no lines, is
// said and writes nothing; a failure of the body is said and the part written
// is printed.
platform::db::Result PrintBillQuastel8X6(const QuastelBody& body);

// The head of every page, led by the top margin.
platform::db::Result PrintQuastelHead(QuastelBill& p);
// The amount in words and the amount under the last page, "P.T.O." under the
// others; then the bottom margin.
void PrintQuastelFoot(QuastelBill& p);
// After every counted line: a full item area with more of the bill to come
// closes the page and opens the next (a failure is said and the print goes
// on).
void PrintQuastelPageBreak(QuastelBill& p, bool moreToCome);

// The item lines in serial order with the bill's details in the column on
// their left (customer, number, date, total quantity), long names going on at
// the next position, then the item area filled; sets the bill amount and
// marks the body done.
platform::db::Result PrintQuastelDetail(QuastelBill& p);

// The layout as the catalogue calls it, to be registered under
// "PrintBillQuastel8X6" for every kind.
TextLayout Quastel8X6Layout(QuastelBody body);

}  // namespace printing
