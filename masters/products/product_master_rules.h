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

// Tells how a product save ended and whether the product is stored: a
// failure gets TellProductSaveFailure's box (false); a product stored whose
// bar codes could not take its new name gets a box that says both (true).
bool TellProductSaveOutcome(const platform::db::Result& saved, bool notBegun,
                            bool codesKeptOldName);

}  // namespace products
