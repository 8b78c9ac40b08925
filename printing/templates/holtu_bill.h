#pragma once
// What a shop's two pre-printed bills share ("HoltuBill.txt"): only the
// number, date, party, item lines, total and amount in words are written, at
// their places, on pages of 36 lines with carried totals.

#include <QString>

#include "platform/db.h"
#include "printing/templates/customer_bill.h"

namespace printing {

// How the two bills differ.
struct HoltuLayout {
    int fixedLines = 11;
    bool withReturn = false;  // the discount, salesman and linked return
};

// Prints the bill of the print target (lngCurTrnId) with the margins of
// intDocId, whatever its kind. A kind without stationery margins, or a bill
// that is gone, is said and writes nothing. A failed read comes back.
platform::db::Result PrintHoltuBill(const HoltuLayout& layout);

}  // namespace printing
