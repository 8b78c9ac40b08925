/*
 * Lays the voucher's own rules and checks over the shared ones and passes them to the general
 * purchase save and checks. The document is stored as it was handed in, with no relabelling such
 * as the retail save does.
 */
#include "purchase/variants/voucher_save.h"

#include "core/context.h"
#include "purchase/variants/retail_save.h"

namespace purchase::variants {

const PurSaveRules& VoucherSaveRules() {
    static const PurSaveRules rules = [] {
        // Starting from the basic rules keeps the accounts posting on, which the voucher does not
        // set itself.
        PurSaveRules r = BasicSaveRules();
        r.codeRows = false;
        r.purchaseRates = false;
        r.saleRateHistory = false;
        r.footerAccounts = true;
        return r;
    }();
    return rules;
}

PurRefusal ValidateVoucher(const PurDocument& doc, const PurSaveHeader& head) {
    // Made afresh on each call; switches not named here keep the PurCheckList defaults.
    PurCheckList list;
    list.duplicateCodes = false;  // the same product may stand on two lines
    list.purchaseChecks = true;
    list.lineTotals = true;
    list.madeFromMismatch = {
        QStringLiteral("Party Name of GRN and Purchase Voucher is not matching."),
        QStringLiteral("Validation Message"), QStringLiteral("CmbParty")};
    list.madeFromAfterNumber = true;
    return ValidatePurDoc(doc, head, core::ctx().intLocId, list);
}

PurSaveResult SaveVoucher(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state) {
    return SavePurDoc(doc, head, state, VoucherSaveRules(), {});
}

}  // namespace purchase::variants
