#pragma once
// What a purchase teaches the company masters, line by line, inside the
// save's masters transaction: the party's purchase rate and MRP (PrtyWRate
// rows of RateType "2"), the party as a source of the product (PrdSource),
// and the party's sale-rate settings (RateType "1", through UpPrtyWRate).
// Stock transfers and job-work receipts teach nothing.

#include <QDate>

#include "core/pending_writes.h"
#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

// The document a line's rates come from. The party of a cash purchase is
// the cash account 1.
struct RateDoc {
    qint16 newId = 0;
    qint16 docId = 0;
    qint32 partyId = 0;
    QDate docDate;
};

// Whether documents of the kind update the rate history and sources: not
// stock transfers in and out (197, 196) nor job-work receipts (258).
bool UpdatesRateHistory(qint16 docId);

// When the company updates purchase rates and sources from purchases
// (option 3 of NewRes1 is "1"): rewrites the party's latest RateType "2" row
// of the product dated on or before the document (keeping its date), or adds
// one of the document's date when there is none; and adds the party as a
// source of the product when it is not one yet. A failed step shows
// "Updatein source: " and the next step still runs; false (with the first
// failure in *result) when any step failed.
bool UpPurRateSource(const RateDoc& doc, qint32 prdId, double rate, double mrp,
                     platform::db::Result* result = nullptr);

// The party's sale-rate settings of one purchase line, kept by UpPrtyWRate
// with the line's product, rates, methods, percentages, tax and MRP.
void UpLinePrtyWRate(const RateDoc& doc, const PurLine& line);

// Which of the two a save's lines owe the masters: purchase rates and
// sources (when the kind asks for them and the company's option is on; a
// failed read of the option shows "Updatein source: " and writes none) and
// sale-rate settings.
struct LineRateWrites {
    bool purchaseRates = false;
    bool saleRates = false;
};
LineRateWrites LineRateWritesOf(const RateDoc& doc, bool purchaseRates, bool saleRates);

// The same writes of one line recorded for after the save's commit, in the
// order the direct calls above make them.
void AddLineRateWrites(core::pending::Pending& pending, const RateDoc& doc,
                       const LineRateWrites& writes, const PurLine& line);

}  // namespace purchase
