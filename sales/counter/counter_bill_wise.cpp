/*
 * Passes the adjustment step of a billing save on to the accounts masters, converting the document
 * with BillAdjDocumentOf and returning their result unchanged.
 */
#include "sales/counter/counter_bill_wise.h"

#include "masters/accounts/bill_wise_step.h"
#include "sales/bill_wise_document.h"

namespace sales::counter {

namespace db = platform::db;

// Each document starts with a fresh dialog, unloaded after its step.
db::Result CounterBillWise::adjustNew(const BillWiseDoc& doc) {
    // The guard needs a name: an unnamed temporary would be destroyed at once, before the step has
    // run.
    const account_masters::UnloadBillWiseDialog unload;
    return account_masters::AdjustNewLine(BillAdjDocumentOf(doc));
}

db::Result CounterBillWise::adjustChanged(const BillWiseDoc& doc) {
    const account_masters::UnloadBillWiseDialog unload;
    return account_masters::AdjustEditedLine(BillAdjDocumentOf(doc));
}

db::Result CounterBillWise::remove(const BillWiseDoc& doc) {
    return account_masters::RemoveLineRecords(BillAdjDocumentOf(doc));
}

}  // namespace sales::counter
