/*
 * Builds the rules and checks under which the general purchase save runs, and relabels a copy of
 * the document before storing it. BasicSaveRules is the base that the retail and voucher rules
 * each override; a field that neither sets keeps its PurSaveRules default.
 */
#include "purchase/variants/retail_save.h"

#include "core/context.h"
#include "purchase/purchase_columns.h"

namespace purchase::variants {

PurSaveRules BasicSaveRules() {
    PurSaveRules r;
    r.cashChoice = false;
    r.cntFromList = false;
    r.postsAccounts = true;
    r.purchaseCode = false;
    r.generatedCodeUnique = false;
    return r;
}

const PurSaveRules& RetailSaveRules() {
    // Built on the first call and shared by reference from then on.
    static const PurSaveRules rules = [] {
        PurSaveRules r = BasicSaveRules();
        r.saleRateHistory = false;
        r.serialThenYearCodes = true;
        r.serialWidth = r.uncodedSerialWidth = 6;
        r.userCodeRows = true;
        r.wholeNetPosting = true;
        r.emptyExpiryToday = true;
        r.freeQtyInQty2 = true;
        r.registerCountsFree = true;
        return r;
    }();
    return rules;
}

const PurCheckList& RetailCheckList() {
    // The values are positional: reordering the fields of PurCheckList would change what they
    // switch.
    static const PurCheckList list{true, false};
    return list;
}

PurRefusal ValidateRetailPurDoc(const PurDocument& doc, const PurSaveHeader& head) {
    return ValidatePurDoc(doc, head, core::ctx().intLocId, RetailCheckList());
}

PurDocument LabelledForSave(const PurDocument& doc) {
    PurDocument stored = doc;
    // Rows count from 1. A quantity of 10 with 2 free gives the label 12.
    for (int row = 1; row <= stored.FilledRows(); ++row) {
        PurLine& line = stored.line(row);
        line.set(kLabel, Amt(line.num(kQty) + line.num(kFreeQty)));
    }
    return stored;
}

PurSaveResult SaveRetailPurDoc(const PurDocument& doc, const PurSaveHeader& head,
                               const PurSaveState& state) {
    return SavePurDoc(LabelledForSave(doc), head, state, RetailSaveRules(), {});
}

}  // namespace purchase::variants
