#pragma once
// Copying one trade document into another: an invoice made from a delivery
// challan (the challan link of the invoice's "DC No") and a sales return
// made from an invoice (the bill link of its "Old Bill No"). The documents
// are found by their prefix and number as typed; the copy brings the
// source's header and lines. Every typed value is bound.

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_document.h"

namespace sales::trade {

// A document found by the number typed; `ambiguous` when the text fits more
// than one and none is taken.
struct FoundDocument {
    qint32 spId = 0;  // 0: none taken
    bool ambiguous = false;
};
// The company's and year's challan whose prefix and number, written
// "prefix/number", are the text (trimmed, any case); else the one whose
// prefix and number run together are. Two prefixes can run together into
// one text ("D1" and 1, "D" and 11): such a text takes neither.
FoundDocument FindChallan(qint16 newId, qint16 oldId, const QString& text,
                          platform::db::Result* result = nullptr);
// The invoice other than `invoiceId` already made from the challan; 0 when
// none.
qint32 InvoiceOfChallan(qint32 challanId, qint32 invoiceId, platform::db::Result* result = nullptr);
// The company's and year's invoice typed, matched as a challan is, but
// with its prefix trimmed before it runs into its number ("A " and 12 are
// "A12").
FoundDocument FindBill(qint16 newId, qint16 oldId, const QString& text,
                       platform::db::Result* result = nullptr);

// One line of the source with the masters' texts it shows.
struct SourceLine {
    QString srNo;
    qint32 prdId = 0;
    QString prdCode, prdName;
    qint32 unitId = 0;  // the line's unit, else the product's first unit
    QString unitName;
    double qty = 0, rate = 0, discRate = 0, discVal = 0;
};

struct SourceDoc {
    bool found = false;  // a header with at least one line
    QSqlRecord sp;
    QList<SourceLine> lines;
};

SourceDoc ReadSourceDoc(qint32 spId, platform::db::Result* result = nullptr);

// What a copied line is priced and stocked by: the receiving document's
// date and party.
struct CopyContext {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate date;
    qint32 partyId = 0;
};

// The source's lines as the receiving document's grid shows them (the
// entry row last): quantity and rate with two decimals, a rate of 0 priced
// by the default sales rate and, when still 0, "1". The challan's discounts
// and taxes stay behind; the bill's line discounts come along.
void CopyLines(TradeDocument& doc, const SourceDoc& source, const CopyContext& context);

}  // namespace sales::trade
