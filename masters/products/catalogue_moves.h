#pragma once
// Moving parts of the catalogue between groups, each move in one
// transaction of the masters connection. A moved sub group keeps its code
// and its products.

#include <QList>

#include "platform/db.h"

namespace products {

platform::db::Result MoveSubGroup(qint32 prdGrpId, qint32 toPrdGrpMnId);
platform::db::Result MoveAllProducts(qint32 fromPrdGrpId, qint32 toPrdGrpId);
platform::db::Result MoveProducts(const QList<qint32>& prdIds, qint32 toPrdGrpId);

}  // namespace products
