/*
 * Fits the shared purchase checks, save and load to the MRP screen. The rules and the check list
 * are built once and passed on to the shared routines, which do the work.
 */
#include "purchase/variants/mrp/mrp_save.h"

#include "core/context.h"
#include "purchase/purchase_columns.h"
#include "purchase/variants/retail_save.h"

namespace purchase::variants {

const PurSaveRules& MrpSaveRules() {
    static const PurSaveRules rules = [] {
        // Starts from a copy of the basic rules, so a change there reaches this screen too unless
        // it is overridden below.
        PurSaveRules r = BasicSaveRules();
        r.saleRateHistory = r.codeRows = false;
        r.docKeyCodes = r.rewritesLines = r.wholeNetPosting = r.labelsFromQty = true;
        return r;
    }();
    return rules;
}

const PurCheckList& MrpCheckList() {
    static const PurCheckList list = [] {
        PurCheckList l;
        l.mrpOfLines = true;
        l.duplicateCodes = false;  // a product stands on one line only, checked as it is placed
        return l;
    }();
    return list;
}

PurRefusal ValidateMrpPurDoc(const PurDocument& doc, const PurSaveHeader& head) {
    return ValidatePurDoc(doc, head, core::ctx().intLocId, MrpCheckList());
}

PurSaveResult SaveMrpPurDoc(const PurDocument& doc, const PurSaveHeader& head,
                            const PurSaveState& state) {
    return SavePurDoc(doc, head, state, MrpSaveRules(), {});
}

SavedDoc LoadMrpDoc(qint32 spId, int codeStyle, platform::db::Result* result) {
    Q_UNUSED(codeStyle);
    // The caller's code style is dropped and 0 passed instead. The line ids are then blanked, so a
    // later save finds no saved line to update.
    SavedDoc saved = LoadSavedDoc(spId, 0, result);
    for (PurLine& line : saved.lines) line.set(kDetId, QString());
    return saved;
}

}  // namespace purchase::variants
