#pragma once
// Text print format "24": a saved purchase with bar codes (kind 134) as a
// "PURCHASE VOUCHER" on the 6X6 stationery, one continuous run of lines
// without pages, written as "Pur6X6.txt" in the print folder and handed to
// the company's printer.

#include "platform/db.h"

namespace printing {

// Prints the purchase of the print target (lngCurTrnId). A purchase that
// is gone, or a document of another kind, is said in a box and nothing is
// written or sent. A failed read comes back for the caller to report.
platform::db::Result PrintPur6X6();

}  // namespace printing
