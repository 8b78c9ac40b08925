#pragma once
// Printing a saved MRP bill: through the text format the company chose for
// counter cash bills (kind 135), as the print-format catalogue has the MRP
// billing screen (letter L) print it. The print target (intDocId 135,
// lngCurTrnId, strAmtTxt) is set by the caller.

#include "printing/format_catalogue.h"

namespace sales::mrp {

// Formats 2, 3, 28 and 30 print their layouts; no format chosen asks for
// one ("Select printing format of Bill"); any other number prints nothing
// and says nothing.
printing::PrintResult PrintByFormat();

}  // namespace sales::mrp
