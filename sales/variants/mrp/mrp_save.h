#pragma once
// The save of an MRP bill: its checks, the customer's account when the
// customer's line of the posting stands, then the bill written whole by the
// counter's save (sales::SaveBill) under the MRP bill's rules, and after the
// commit the customer's category and the bill's points, each in one
// transaction of its own database. A failure after the commit leaves the
// bill saved.

#include <QString>

#include "platform/db.h"
#include "sales/bill_save.h"
#include "sales/variants/mrp/mrp_bill.h"
#include "sales/variants/mrp/mrp_checks.h"

namespace sales::mrp {

// The counter save's rules for the MRP bill: a point-of-sale cash bill with
// the panel's payment columns and posting, its lines' points, and keys
// counted in TblIds.
SaveRules MrpSaveRules();

// SP.TermsDelevary: the cheque number in 12 characters (blanks on the
// right), the bank's account id in 5 (zeros on the left), the CLP reference
// in 10 (blanks on the right), then what the row held from character 28 on.
// A longer part is written whole.
QString PackMrpTerms(const QString& chequeNo, qint32 bankActId, const QString& rcnNo,
                     const QString& tail = QString());

// The balance the bill carries on to the customer's next bill: in the mode
// that carries, what is still due, else the change kept back as a negative
// amount; 0 in the mode that pays in full.
double CarriedOn(const MrpSaveFigures& figures);

// The bill as the counter's save takes it; actId is the account of the
// customer's line.
BillToSave MrpBillToSave(const MrpBill& bill, const MrpSaveFigures& figures, qint32 actId);

struct MrpSaveOutcome {
    MrpRefusal refusal;  // the check that stopped the save; nothing written
    bool saved = false;
    SavedKeys keys;
    SaveFailure failure;                // when not saved
    platform::db::Result accountStep;   // the customer's account, when it failed
    platform::db::Result categoryStep;  // after the commit
    platform::db::Result pointsStep;    // after the commit
};

// The whole save; no box is shown (TellMrpSave shows them).
MrpSaveOutcome SaveMrpBill(const MrpBill& bill, const MrpSaveFigures& figures);

// The boxes of a save that did not go through whole: the refusal, the
// failed save (the bill kept on the screen), or the step after the commit
// that failed (the bill saved).
void TellMrpSave(const MrpSaveOutcome& outcome);

}  // namespace sales::mrp
