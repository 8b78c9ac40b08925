/*
 * Checks a return the window saves on its own and stores it through the counter bill's SaveBill.
 * ValidateReturn shows the refusals and says where the focus goes; SaveReturnDoc does not call it,
 * so the caller has to. Saving settles the party's account first, since the bill carries its id,
 * and takes that back when the bill is not saved.
 */
#include "sales/returns/return_save.h"

#include <cmath>

#include "core/context.h"
#include "platform/msgbox.h"
#include "sales/returns/return_load.h"

namespace sales::returns {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// Amounts are compared after rounding to two decimals because sums of doubles drift: 0.1 + 0.2 is
// not exactly 0.3, but both round to the same value.
double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

double paidInAll(const BillPayment& pay) {
    return round2(pay.cash + pay.card + pay.cheque + pay.giftVoucher + pay.balance);
}

double creditPart(const BillPayment& pay) {
    return round2(pay.cheque + pay.balance);
}

// Gives the caller a normal outcome when SaveBill was never reached, carrying the keys the bill
// came with. Busy and constraint errors count as a conflict, the rest as Other.
SaveOutcome failedBeforeSave(const OwnReturn& own, const db::Result& r) {
    SaveOutcome out;
    out.keys.spId = own.bill.spId;
    out.keys.docPref = own.bill.docPref;
    out.keys.docNo = own.bill.docNo;
    out.failure.error = r.error();
    out.failure.stage = 6;
    out.failure.branch =
        r.error().busy || r.error().constraint ? SaveFailure::Conflict : SaveFailure::Other;
    return out;
}

// The part paid back by cheque or credit goes to the customer's account,
// found or made by name (stored before the return uses it, taken back when
// the return fails); the refund's side of the header follows how it is paid
// back.
db::Result settleParty(const OwnReturn& own, BillToSave* bill, EnsuredAccount* ensured) {
    const core::WorkingContext& c = core::ctx();
    db::Result r;
    // A cheque of 20 and a balance of 30 give 50 and need an account. A refund wholly in cash,
    // card or voucher makes none: it takes whatever account the contact has, and ensured keeps its
    // defaults.
    if (creditPart(bill->pay) > 0) {
        *ensured = EnsureReturnAct(own.party, c.intNewId, c.intOldId, &r);
        bill->actId = ensured->actId;
    } else {
        bill->actId = ContactAccount(own.party.cntId, &r);
    }
    if (!r) return r;
    ScratchReturn side;
    side.payBy = own.payBy;
    side.cntId = own.party.cntId;
    side.docDate = bill->docDate;
    const PartySide party = ReturnPartySide(side, &r);
    bill->grp1Id = party.grpId;
    bill->act1Id = party.actId;
    // Undone here because SaveReturnDoc leaves at once when settling fails and does not undo
    // anything itself.
    if (!r) UndoReturnAct(own.party, *ensured);
    return r;
}

void savingBox(const db::DbError& e) {
    platform::ErrorBox(
        QStringLiteral("Saving ") + QString::number(e.number) + QLatin1Char(' ') + e.description,
        platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace

BillCheck ValidateReturn(const OwnReturn& own) {
    BillChecks checks;
    checks.creditChosen = own.creditChosen;
    checks.partyTagId = own.partyTagId;
    checks.salesmanChosen = true;
    // A return without lines passes the bill's figures so that its own
    // refusal comes where the lines are checked.
    BillToSave bill = own.bill;
    const bool noLines = bill.lines.isEmpty();
    // Only the local copy is changed; the payment check below reads the figures of own.
    if (noLines) bill.gross = bill.net = 1;
    const BillCheck check = ValidateBill(bill, checks);
    if (!check.ok) return check;
    if (noLines) {
        MsgBox(QStringLiteral("Please select at least one product."), platform::vbInformation,
               QStringLiteral("Validation message"));
        return {false, BillFocus::Grid};
    }
    // All five ways of paying must add up to the rounded net to the cent: 60 in cash and 40 by
    // card pass for 100, but 99.99 in all is refused.
    if (paidInAll(own.bill.pay) != round2(own.bill.roundNet)) {
        MsgBox(QStringLiteral("Bill Amount and Paid Amount are not Matchimg, Please Check them!"),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return {false, BillFocus::None};
    }
    return {true};
}

SaveOutcome SaveReturnDoc(const OwnReturn& own, BillWiseStep& billWise) {
    // Works on a copy, so the caller's return keeps its values if the save fails and can be tried
    // again.
    BillToSave bill = own.bill;
    bill.docId = kReturnDocId;
    bill.ownReturn = true;
    bill.customerId = own.party.cntId;
    bill.rfsId = 0;
    bill.returnVisited = false;
    bill.returnAmt = 0;
    // The scratch return is handed over as the one to drop, while rfsId is 0 because this document
    // is itself the return and has none against it.
    bill.scratchToDrop = own.rfsId;
    EnsuredAccount ensured;
    if (const db::Result settled = settleParty(own, &bill, &ensured); !settled)
        return failedBeforeSave(own, settled);
    SaveRules rules;
    rules.codeStyle = own.codeStyle;
    rules.upGenRate = own.updRates;
    SaveOutcome out = SaveBill(bill, rules, billWise);
    if (!out.saved) {
        // A failed undo is only shown in a box; the outcome returned still carries the reason
        // SaveBill gave.
        if (const db::Result undone = UndoReturnAct(own.party, ensured); !undone)
            savingBox(undone.error());
        return out;
    }
    return out;
}

}  // namespace sales::returns
