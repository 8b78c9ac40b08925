/*
 * Deletes a saved bill inside one transaction and reads a bill's number. Each step of the delete
 * runs only while the result is good and no commission was found, so the first failure or refusal
 * skips the rest and ends in the rollback.
 */
#include "sales/variants/retail/retail_delete.h"

#include <QVariantList>

#include "platform/statement_cache.h"
#include "sales/bill_delete.h"
#include "sales/bill_display.h"

namespace sales::retail {

namespace db = platform::db;

RetailDeleteOutcome DeleteRetailBill(qint32 spId, bool guardCommission) {
    RetailDeleteOutcome out;
    db::Transaction transaction(QLatin1String(db::cnYear));
    db::Result r = transaction.begun();
    if (r && guardCommission) out.commissionGiven = ChkCommGiven(spId, &r);
    if (r && !out.commissionGiven) r = DeleteDocumentRows(spId, ReadPostingIds(spId));
    if (r && !out.commissionGiven) r = transaction.commit();
    if (!r || out.commissionGiven) transaction.rollback();
    // A refusal for commission leaves result good, so callers have to look at commissionGiven as
    // well.
    out.result = r;
    return out;
}

bool ReadBillNumber(qint32 spId, QString* prefix, qint64* number) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnYear), QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"),
        {spId}, &row);
    if (!read || row.isEmpty()) return false;
    *prefix = row[0].toString();
    *number = row[1].toLongLong();
    return true;
}

}  // namespace sales::retail
