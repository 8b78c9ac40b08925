#pragma once
// The save of the purchase voucher screen: the purchase save under this
// screen's rules and checks. Vouchers (8) write no masters (no rates,
// sources or codes); their footer amounts are posted to the accounts of the
// voucher's tax-account definition, and each line's total (after its
// discount) must be above 0.

#include "purchase/purchase_document.h"
#include "purchase/purchase_modes.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/save/purchase_save.h"

namespace purchase::variants {

const PurSaveRules& VoucherSaveRules();

// The checks in their order; the first refusal, or none.
PurRefusal ValidateVoucher(const PurDocument& doc, const PurSaveHeader& head);

// Saves the voucher (checked by the caller) whole or not at all.
PurSaveResult SaveVoucher(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state);

}  // namespace purchase::variants
