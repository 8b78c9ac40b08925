#pragma once
// The save of the purchase with MRP screen: the purchase save under this
// screen's rules and checks. Each line's retail code is the product code,
// the year's character and the purchase's SPId, whatever the company's code
// style; no serial, product entry or code row is made. An edit writes every
// line anew; the whole net is posted to the purchase account in one line;
// each line is labelled with its whole quantity, so that the label window
// lists what was bought.

#include "platform/db.h"
#include "purchase/doc_load.h"
#include "purchase/purchase_document.h"
#include "purchase/purchase_modes.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/save/purchase_save.h"

namespace purchase::variants {

const PurSaveRules& MrpSaveRules();
const PurCheckList& MrpCheckList();

// The checks in their order; the first refusal, or none.
PurRefusal ValidateMrpPurDoc(const PurDocument& doc, const PurSaveHeader& head);

// Saves the document (checked by the caller) whole or not at all.
PurSaveResult SaveMrpPurDoc(const PurDocument& doc, const PurSaveHeader& head,
                            const PurSaveState& state);

// A saved purchase read for showing: the code column shows the product
// code, and its lines carry no saved line's id, since the save writes them
// all anew.
SavedDoc LoadMrpDoc(qint32 spId, int codeStyle, platform::db::Result* result = nullptr);

}  // namespace purchase::variants
