#pragma once
// The save of an MRP bill: its checks, the customer's account when the
// customer's line of the posting stands, then the bill written whole by the
// counter's save (sales::SaveBill) under the MRP bill's rules, the
// customer's category in the same transaction and the bill's points row
// recorded there as pending work for the contacts database, written after
// the commit. A failure of the points row leaves the bill saved.

#include <QString>

#include "platform/db.h"
#include "sales/bill_save.h"
#include "sales/variants/mrp/mrp_bill.h"
#include "sales/variants/mrp/mrp_checks.h"

namespace sales::mrp {

// The counter save's rules for the MRP bill: a point-of-sale cash bill with
// the panel's payment columns and posting, its lines' points, keys counted
// in TblIds, and in its transaction the customer's category and the points
// row owed to the contacts database.
SaveRules MrpSaveRules(const MrpBill& bill, const MrpSaveFigures& figures);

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
    SaveFailure failure;               // when not saved
    platform::db::Result accountStep;  // the customer's account, when it failed
    // The points row after the commit; when it fails the bill stays saved
    // and the row is written at the bill's next save or the next open.
    platform::db::Result pointsStep;
};

// The whole save; no box is shown (TellMrpSave shows them).
MrpSaveOutcome SaveMrpBill(const MrpBill& bill, const MrpSaveFigures& figures);

// The boxes of a save that did not go through whole: the refusal, the
// customer's account or the failed save (the bill kept on the screen), or
// the points row after the commit (the bill saved).
void TellMrpSave(const MrpSaveOutcome& outcome);

}  // namespace sales::mrp
