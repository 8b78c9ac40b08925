#pragma once
// The serial numbers of the purchase lines as the Sr. column shows them.

#include "purchase/purchase_document.h"

namespace purchase {

// Writes firstNumber, firstNumber + 1, ... into the Sr. cells from line
// firstRow to the last line (the entry line included).
void RenumberRows(PurDocument& doc, int firstRow, int firstNumber);

}  // namespace purchase
