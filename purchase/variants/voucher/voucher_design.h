#pragma once
// The purchase voucher screen FrmPur as data: vouchers (8) on the basic
// purchase design, with a grid of balance stock, an editable unit and a
// line discount, no company settings, and a question before a free number
// starts a new voucher.

#include "purchase/variants/basic_design.h"

namespace purchase::variants {

const BasicScreenDesign& VoucherDesign();

// Grid columns of the purchase voucher screen.
enum VoucherCol : int {
    vcSr = 0,
    vcCode,
    vcName,
    vcBalStk,
    vcQty,
    vcUnit,
    vcRate,
    vcAmount,
    vcDiscRate,
    vcDiscVal,
    vcTotal,
    vcPrdId,
    vcUnitId,
};

}  // namespace purchase::variants
