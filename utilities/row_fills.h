#pragma once
// The location and product-group ids of existing rows: the master rows take
// this installation's location, document rows without one too, and the
// stock lines the present group and main group of their product.

#include <QList>

#include "core/row_progress.h"
#include "platform/db.h"

namespace utilities {

// Every master row gets the location; year rows without one get it too. One
// transaction per file; the failures come back.
QList<platform::db::DbError> StampEveryLocation(qint16 locId);

// SF2 and OpStk lines take their product's group and its main group; a
// line whose product or group is not found keeps its ids. One transaction.
platform::db::Result FillPrdGrpIds(const core::RowProgress& progress = {});

}  // namespace utilities
