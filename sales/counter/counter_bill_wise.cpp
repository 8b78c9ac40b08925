#include "sales/counter/counter_bill_wise.h"

#include <QLabel>

#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/vb_format.h"

namespace sales::counter {

namespace db = platform::db;
using account_masters::FrmBilAdjDoc;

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

db::Result CounterBillWise::adjustNew(const BillWiseDoc& doc) {
    FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
    const db::Result loaded = dialog->PopGrid(QLatin1String(db::cnMst), adjustmentOf(doc), "1");
    if (loaded) dialog->ShowModal();
    FrmBilAdjDoc::Unload();
    return loaded;
}

db::Result CounterBillWise::adjustChanged(const BillWiseDoc& doc) {
    FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
    db::Result r = dialog->PopGrid(QLatin1String(db::cnMst), adjustmentOf(doc), "2");
    if (r) {
        if (platform::vb::Val(dialog->lblTotal->text()) <
            platform::vb::Val(dialog->lblAdjBy->text())) {
            dialog->hide();
            r = dialog->SaveNegative();
        } else {
            dialog->ShowModal();
        }
    }
    FrmBilAdjDoc::Unload();
    return r;
}

db::Result CounterBillWise::remove(const BillWiseDoc& doc) {
    const db::Result removed =
        FrmBilAdjDoc::Instance()->PopGrid(QLatin1String(db::cnMst), adjustmentOf(doc), "3");
    FrmBilAdjDoc::Unload();
    return removed;
}

}  // namespace sales::counter
