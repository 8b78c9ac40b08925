#pragma once
// The purchase with MRP screen FrmPurMRP as data: purchases (134) on the
// basic purchase design with a plain ten-column grid whose every line
// carries the MRP typed beside its purchase rate, no tax type, no company
// settings, and a question before a free number starts a new purchase.

#include "purchase/variants/basic_design.h"

namespace purchase::variants {

// Grid columns of the purchase with MRP screen; the last two are hidden.
enum MrpCol : int {
    mcSr,
    mcCode,
    mcName,
    mcQty,
    mcUnit,
    mcRate,
    mcAmount,
    mcMRP,
    mcUnitId,
    mcPrdId
};

const BasicScreenDesign& MrpDesign();

}  // namespace purchase::variants
