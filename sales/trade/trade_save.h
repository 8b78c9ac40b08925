#pragma once
// The saves of the four trade documents: the screen hands over what its
// header controls hold (TradeHeader), the document's lines and totals and
// the ids of the document as it was shown; the save writes the whole
// document in one transaction of the year connection and gives back its
// keys, or the failure with nothing written.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_store.h"

namespace sales::trade {

// The values of the header controls the saves read, named after them.
struct TradeHeader {
    QString docPrefix;           // TxtDocPrefix, as typed
    qint64 docNo = 0;            // TxtDocNo
    QDate docDate;               // DTPDate
    bool cash = false;           // optCash (the invoice only)
    qint32 partyId = 0;          // TxtParty.Tag
    qint32 salesActId = 2;       // txtActCode.Tag
    QString dueDays;             // TxtDueDays
    QDate dueDate;               // DTPDueDate
    QString dcNo;                // TxtDcNo
    QDate dcDate;                // DTPDCDate
    qint32 dcSpId = 0;           // TxtDcNo.Tag: the challan an invoice was made from
    QString billNo;              // TxtBillNo
    QDate billDate;              // DTPBillDate
    QString orderNo;             // TxtOrderNo
    QDate orderDate;             // DTPOrderDate
    QString dispThrough;         // TxtDispTrue
    QString dispDocNo;           // TxtDispDocNo
    QDate dispDocDate;           // DTPDispDocDate
    QString destination;         // TxtDestination
    QString termsDelevary;       // TxtTermDelevary
    QString freightType;         // CmbFrieghtType's text: "To Pay" or "Paid"
    double freightVal = 0;       // TxtFrieghtValue
    QString narration;           // txtRmk
    bool noStockUpdate = false;  // ChkUpStk ticked
    int taxType = 1;             // CboTax's item data, 1 to 4
};

// A term of a quotation's terms grid.
struct TradeTerm {
    qint32 termId = 0;
    QString value;
};

struct TradeSaveRequest {
    const TradeDocument* doc = nullptr;  // lines, footer boxes, totals
    TradeHeader header;
    bool newDoc = true;      // blnNewDoc
    qint32 spId = 0;         // lngTrnId of an edited document
    TradeLinks links;        // the ids of the document as shown
    qint32 shownActId = 0;   // lngDocActId: Act1Id as shown, before editing
    QList<TradeTerm> terms;  // the quotation's
};

struct TradeSaveOutcome {
    platform::db::Result result;    // failure: its message, nothing written
    bool deletedElsewhere = false;  // "Can't save. Somebody else has deleted this record."
    qint32 spId = 0;                // the saved document
    qint64 docNo = 0;               // the number saved under (the next free one when taken)
    TradeLinks links;               // its ids after the save
};

// Saves a document of the request's kind whole or not at all.
TradeSaveOutcome SaveTradeDoc(const TradeSaveRequest& request);

}  // namespace sales::trade
