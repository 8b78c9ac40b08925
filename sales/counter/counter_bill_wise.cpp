#include "sales/counter/counter_bill_wise.h"

#include "core/context.h"
#include "masters/accounts/bill_wise_step.h"

namespace sales::counter {

namespace db = platform::db;

namespace {

account_masters::BillAdjDocument adjustmentOf(const BillWiseDoc& doc) {
    const core::WorkingContext& c = core::ctx();
    account_masters::BillAdjDocument adj;
    adj.VXCon = QLatin1String(db::cnYear);
    adj.VXNewId = c.intNewId;
    adj.VXOldId = c.intOldId;
    adj.VXActId = doc.actId;
    adj.SvActEff = doc.ownSide;
    adj.LocId = c.intLocId;
    adj.VXDocId = doc.docId;
    adj.VXDocPref = doc.docPref;
    adj.VXDocNo = doc.docNo;
    adj.VXDocDate = doc.docDate;
    adj.VXDueDate = doc.docDate;
    adj.VXActEff = doc.otherSide;
    adj.VXFile1Id = doc.file1Id;
    adj.VXAmt = doc.amount;
    return adj;
}

}  // namespace

// Each document starts with a fresh dialog, unloaded after its step.
db::Result CounterBillWise::adjustNew(const BillWiseDoc& doc) {
    const account_masters::UnloadBillWiseDialog unload;
    return account_masters::AdjustNewLine(adjustmentOf(doc));
}

db::Result CounterBillWise::adjustChanged(const BillWiseDoc& doc) {
    const account_masters::UnloadBillWiseDialog unload;
    return account_masters::AdjustEditedLine(adjustmentOf(doc));
}

db::Result CounterBillWise::remove(const BillWiseDoc& doc) {
    return account_masters::RemoveLineRecords(adjustmentOf(doc));
}

}  // namespace sales::counter
