#pragma once
// Deleting a saved return: its header, lines, batch entries, stock movement,
// posting and links, in one transaction of the year database; the document
// it came back with no longer names it. A failure leaves everything as it
// was.

#include "platform/db.h"
#include "sales/returns/return_load.h"

namespace sales::returns {

platform::db::Result DeleteSavedReturn(qint32 spId, const ReturnLinks& links);

}  // namespace sales::returns
