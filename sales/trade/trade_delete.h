#pragma once
// Deleting a saved trade document with everything it wrote, in one
// transaction of the year database: its lines and header, its stock
// movement, its postings and link rows, the quotation's terms, and a
// customer's bill-wise records (adjustments other documents made against
// the invoice go back to them). A failure anywhere leaves every table as it
// was. A challan from which an invoice was made may not be deleted or
// changed.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_kinds.h"
#include "sales/trade/trade_store.h"

namespace sales::trade {

// The shown document as its deletion needs it.
struct TradeDeleteRequest {
    TradeKind kind = TradeKind::Invoice;
    qint32 spId = 0;     // lngTrnId
    TradeLinks links;    // the ids read when it was shown
    qint32 partyId = 0;  // lngPartyId: the invoice's Act1Id
    QString docPref;     // as the boxes show it
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    double net = 0;  // LblNet
};

platform::db::Result DeleteTradeDoc(const TradeDeleteRequest& request);

// The document a challan was used for: an invoice made from it, else its
// own link; 0 when it is free.
qint32 ChallanUsedBy(qint32 challanId, platform::db::Result* result = nullptr);

// A document as the refusals name it: prefix and number written together,
// " Dated " and its date as day-month-year ("INV12 Dated 05-03-2025").
QString DescribeDoc(qint32 spId);

}  // namespace sales::trade
