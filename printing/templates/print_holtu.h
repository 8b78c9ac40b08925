#pragma once
// A shop's pre-printed bill: the values only, at their places. Written as
// "HoltuBill.txt" in the print folder and handed to the company's printer.
// No print format number leads here: a shop's print dispatch calls it by its
// name.

#include "platform/db.h"

namespace printing {

// Prints the bill of the print target; see PrintHoltuBill.
platform::db::Result PrintBillHoltu();

}  // namespace printing
