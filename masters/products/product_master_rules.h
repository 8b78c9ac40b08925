#pragma once
// What the product master screen checks and tells beyond the shared product
// entry: whether a product's number control may be cleared, and the boxes
// that report a save or delete that failed and was rolled back.

#include "platform/db.h"

namespace products {

// False when the open year has product-entry movements of the product: its
// number control must then stay.
bool CanClearNumberControl(qint32 prdId);

// The box of a failed save or delete: another counter holding the data,
// a transaction that could not begin, or any other failure with its
// description.
void TellProductSaveFailure(const platform::db::DbError& error, bool notBegun);

}  // namespace products
