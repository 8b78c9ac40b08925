#pragma once
// A sales return takes the goods of a saved counter cash bill: the bill
// named by its prefix and number typed as one text, and its lines written
// into the return as lines typed in, each with its amount and line total.

#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_document.h"
#include "sales/variants/retail/retail_show.h"

namespace sales::retail {

// The counter cash bill (DocId 135) of the company and year whose prefix,
// trimmed and in capitals, followed by its number reads as the typed text
// (trimmed, in capitals); of two that read alike ("A1" with 2, "A" with
// 12) the one saved last. 0 when there is none.
qint32 FindBillToCopy(qint16 newId, qint16 oldId, const QString& typed,
                      platform::db::Result* result = nullptr);

// The bill's lines replace the document's, each committed by its quantity
// as a typed quantity is (amount and line total), the line tax left to be
// given; the entry row follows.
void CopyBillLines(trade::TradeDocument& doc, const RetailSavedBill& bill);

}  // namespace sales::retail
