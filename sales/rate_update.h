#pragma once
// What a saved bill carries back into the rates: the MRP and sale rate of
// each line's retail code (when the company asks for it) and a general rate
// row per line (when it asks for that). The code's creating document, an
// opening-stock row or a purchase line, changes inside the bill's
// transaction and rolls back with it; the retail-code and masters rows are
// recorded with the bill and written only once it is committed, so that a
// bill that fails to save changes nothing there.

#include <QDate>
#include <QList>
#include <QString>

#include "core/pending_writes.h"
#include "platform/db.h"
#include "sales/bill_document.h"

namespace sales {

// A retail-code row to take the line's MRP and rate after the commit.
struct CodeRateChange {
    qint64 cdId = 0;
    double mrp = 0;
    double rate = 0;
};

// Inside the bill's transaction: the code row of the line dated up to the
// bill date (of several, the first added); when its MRP or rate differs, the
// row of the document that created the code, an opening-stock row (85) or a
// purchase line (134, matched on its prefix as the code row stores it), gets
// the line's MRP and rate, and the code row's change comes back in *change
// (cdId 0 when nothing changes). A failure shows "Update MRP, Sale Rate "
// with the error, and the save goes on.
void UpdMRPSalRate(const BillLine& line, qint16 newId, const QDate& billDate,
                   CodeRateChange* change);

// Recorded in the bill's transaction for after its commit (all in one
// transaction of the file, core/pending_writes): each code row changed; a
// failure shows "Update MRP, Sale Rate " with the error and is kept.
void AddCodeRateWrites(core::pending::Pending& pending, const QList<CodeRateChange>& changes);

// The same for the general rate row of each line (product, company, tax
// type and tax rate), added when none is dated on or before the bill date;
// its discount columns are 0.
void AddGeneralRateWrites(core::pending::Pending& pending, const QList<BillLine>& lines,
                          const QDate& billDate);

}  // namespace sales
