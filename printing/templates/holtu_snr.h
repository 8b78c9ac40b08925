#pragma once
// A shop's pre-printed bill with the discount, the salesman and the counter
// sales return taken back with the bill. Written as "HoltuBill.txt" in the
// print folder and handed to the company's printer. No print format number
// leads here: a shop's print dispatch calls it by its name.

#include "platform/db.h"

namespace printing {

// Prints the bill of the print target; see PrintHoltuBill.
platform::db::Result PrintBillHoltuSNR();

}  // namespace printing
