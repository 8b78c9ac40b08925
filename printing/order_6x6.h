#pragma once
// Text print format "23": a saved purchase order (kind 143) as a "PURCHASE
// ORDER" letter to the supplier on the 6X6 stationery: codes, names,
// quantities, rates and remarks, no amounts; one continuous run of lines
// written as "PO6X6.txt" in the print folder and handed to the company's
// printer.

#include "platform/db.h"

namespace printing {

// Prints the order of the print target (lngCurTrnId). An order that is gone,
// or a document of another kind, is said in a box and nothing is written or
// sent. A failed read comes back for the caller to report.
platform::db::Result PrintPO6X6();

}  // namespace printing
