#pragma once
// The document-type codes the stock movement counts as receipts and issues
// (the working context's strRecTypes and strIssTypes): what "Transaction
// option" makes of its ticked boxes, and the defaults a run sets when both
// lists are empty.

#include <QString>

namespace reports::stock {

// The boxes of "Transaction option".
struct TransactionBoxes {
    bool grn = false, purchase = false, salesReturn = false, excess = false;
    bool deliveryChallan = false, sale = false, purchaseReturn = false, shortage = false;
};

// The lists of the ticked boxes: receipts in the order GRN, purchase, sales
// return, excess; issues in the order delivery challan, sale, purchase
// return, shortage; each code in apostrophes, separated by commas.
void TransactionTypeLists(const TransactionBoxes& boxes, QString* recTypes, QString* issTypes);

// Sets both lists of the working context to the report's defaults when both
// are empty; one empty list stays empty.
void DefaultTransactionTypes();

}  // namespace reports::stock
