/*
 * Turns a counter document's posting values into the record its party's bill-wise entry is made
 * from, adding the company, location and year from the working context.
 */
#include "sales/bill_wise_document.h"

#include "core/context.h"
#include "platform/db.h"

namespace sales {

account_masters::BillAdjDocument BillAdjDocumentOf(const BillWiseDoc& doc) {
    const core::WorkingContext& c = core::ctx();
    account_masters::BillAdjDocument adj;
    adj.VXCon = QLatin1String(platform::db::cnYear);
    adj.VXNewId = c.intNewId;
    adj.VXOldId = c.intOldId;
    adj.VXActId = doc.actId;
    adj.SvActEff = doc.ownSide;
    adj.LocId = c.intLocId;
    adj.VXDocId = doc.docId;
    adj.VXDocPref = doc.docPref;
    adj.VXDocNo = doc.docNo;
    adj.VXDocDate = doc.docDate;
    // A document without a valid due date falls due on its own date.
    adj.VXDueDate = doc.dueDate.isValid() ? doc.dueDate : doc.docDate;
    adj.VXActEff = doc.otherSide;
    adj.VXFile1Id = doc.file1Id;
    adj.VXAmt = doc.amount;
    return adj;
}

}  // namespace sales
