#pragma once
// A counter document's cheque-and-credit amount as the bill-wise records of
// its party take it: its own side, the side of the items it settles, its
// posting and amount, in the working company and year.

#include "masters/accounts/bill_wise.h"
#include "sales/bill_posting.h"

namespace sales {

account_masters::BillAdjDocument BillAdjDocumentOf(const BillWiseDoc& doc);

}  // namespace sales
