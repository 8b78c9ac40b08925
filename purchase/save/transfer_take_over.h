#pragma once
// Receiving a document in transit: its SP row and the SPDet rows of the
// lines kept are rewritten in place as a stock transfer-in. Inside the
// save's year transaction the row must still be waiting in transit (another
// station may have received it meanwhile), and the transit lines the user
// took off the grid go.

#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

// *waiting tells whether the document is still in transit; when it is, its
// SPDet rows that no line of the document keeps are deleted.
platform::db::Result TakeOverTransit(qint32 spId, const PurDocument& doc, bool* waiting);

}  // namespace purchase
