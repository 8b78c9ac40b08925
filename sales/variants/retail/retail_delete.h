#pragma once
// A saved retail bill deleted with every row its save wrote (lines, batch
// entries, stock movement, posting and link rows), in one transaction of
// the year connection; a failure anywhere leaves every row as it was.

#include <QString>

#include "platform/db.h"

namespace sales::retail {

struct RetailDeleteOutcome {
    platform::db::Result result;
    bool commissionGiven = false;  // refused: commission was entered for the bill
};

// Deletes the bill; with guardCommission a bill with a commission entry is
// refused (checked inside the transaction, so none slips in meanwhile).
RetailDeleteOutcome DeleteRetailBill(qint32 spId, bool guardCommission);

// The saved bill's prefix and number; false when it is gone.
bool ReadBillNumber(qint32 spId, QString* prefix, qint64* number);

}  // namespace sales::retail
