#pragma once
// The consumed-input document of a conversion (DocId 201): the one product
// the conversion used up, written beside its output document in the same
// year transaction, under the output's prefix and number. Its header copies
// the output's and keeps the input quantity in DiscRate and the input
// unit's id in DiscVal; its one line is serial 1, with the wastage's quantity, unit and value; its
// stock movement takes the quantity out.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_store.h"
#include "purchase/save/batch_serial.h"

namespace purchase {

struct ConsumedInput {
    bool newDoc = true;
    qint32 outSpId = 0;  // the output document, whose header the input copies
    QString docPref;     // the output's prefix and number, as saved
    qint32 docNo = 0;
    QDate docDate;
    qint32 partyId = 0;    // the party of the stock header
    bool noStock = false;  // "Don't Update Stock": no stock rows
    qint32 prdId = 0;
    double qty = 0;
    qint16 unitId = 0;
    double wasteQty = 0;  // the wastage of the conversion, kept on the line
    qint16 wasteUnitId = 0;
    double wasteValue = 0;  // the line's rate
};

// Writes the input document's header, stock header, line and stock line
// inside the caller's year transaction; links->inSpId and inSF1Id then name
// its rows (inSF1Id 0 without stock). The link row is the caller's. *gone is
// set, with nothing written, when an edited conversion's input document is
// no longer there.
platform::db::Result WriteConsumedInput(const ConsumedInput& in, YearSerials& serials,
                                        DocLinks* links, bool* gone);

}  // namespace purchase
