#pragma once
// A saved retail purchase read for showing: the purchase window's load, with
// the columns this screen keeps otherwise: the code column shows the stored
// retail code whatever the code style, and the free quantity is SPDet.Qty2.

#include "purchase/doc_load.h"

namespace purchase::variants {

SavedDoc LoadRetailDoc(qint32 spId, int codeStyle, platform::db::Result* result = nullptr);

}  // namespace purchase::variants
