#pragma once
// The save of the retail purchase screen: the purchase save under this
// screen's rules and checks. Typed codes (style 5) are kept in the masters'
// code rows, the whole net is posted to the purchase account in one line,
// no bill-wise record is asked for, and each line is labelled with its whole
// quantity, so that the label window lists what was bought.

#include "purchase/purchase_document.h"
#include "purchase/purchase_modes.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/save/purchase_save.h"

namespace purchase::variants {

// What every basic purchase screen's save shares: no cash choice, the
// party not taken from a list, an accounts posting, no purchase code and
// generated codes not made unique.
PurSaveRules BasicSaveRules();
const PurSaveRules& RetailSaveRules();
const PurCheckList& RetailCheckList();

// The checks in their order; the first refusal, or none.
PurRefusal ValidateRetailPurDoc(const PurDocument& doc, const PurSaveHeader& head);

// The document as it is stored: every line's label count is its quantity
// and free quantity together.
PurDocument LabelledForSave(const PurDocument& doc);

// Saves the document (checked by the caller) whole or not at all.
PurSaveResult SaveRetailPurDoc(const PurDocument& doc, const PurSaveHeader& head,
                               const PurSaveState& state);

}  // namespace purchase::variants
