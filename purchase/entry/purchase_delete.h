#pragma once
// Deleting a saved purchase-window document: its rows on the year database
// and, for a credit purchase, its bill-wise records, all in one transaction;
// then the retail codes no other line holds, in one transaction of the code
// database. A failure leaves the document as it was.

#include "platform/db.h"
#include "purchase/doc_store.h"

namespace purchase {

// The window's mode (1 to 6) and the shown document's links. The result is
// that of the document's own rows: when it is a success the document is
// gone, and a failure to remove its codes afterwards comes in `codes`.
// dropsCodes false keeps a purchase's codes in the code database.
platform::db::Result DeletePurchaseDoc(int mode, const DocLinks& links,
                                       platform::db::Result* codes = nullptr,
                                       bool dropsCodes = true);

}  // namespace purchase
