#pragma once
// The values that columns added by the structure update get in the rows that
// were there before them, and the rows the update seeds: each runs on the
// rows where its column is Null, so a second run finds nothing to do.

#include <QString>

#include "platform/db.h"

namespace utilities {

// The fills of the file's list (a table or column the file lacks is passed
// over), then its seeds. Runs inside the caller's transaction.
platform::db::Result RunFills(const QString& connection);

// The rounding account 26 of the company, when the masters file has none.
platform::db::Result AddRoundingAccount(qint16 newId, qint16 oldId);

// A line's remark moves behind its second remark line; the remark becomes
// one blank.
platform::db::Result MoveLineRemarks();

// Posting headers whose document kind reads as 134 get the text "134".
platform::db::Result FixFile1DocId();

// The one switch row of the stock movement report and of the VAT registers.
platform::db::Result SeedStockColumnOptions();
platform::db::Result SeedTaxDetails();

}  // namespace utilities
