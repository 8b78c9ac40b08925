/*
 * Plays the call sequences around the bill-wise adjustment dialog, so that tests drive it the way
 * its callers do. Each public method clears shown and hands a lambda to inCallersTransaction,
 * which runs it inside one transaction on the year connection. In the lambda a current party that
 * is not adjustable ends the sequence early as a success, with nothing loaded for it. Otherwise
 * PopGrid must succeed before the dialog is shown, trimmed or clicked, and its failure becomes the
 * result of the whole sequence.
 */
#include "bill_adj_caller.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/context.h"
#include "core/shared_lookups.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/vb_format.h"

namespace bill_wise_testing {

namespace db = platform::db;
using account_masters::BillAdjDocument;
using account_masters::FrmBilAdjDoc;

namespace {

bool adjustable(qint32 actId) {
    return !core::IsActGrpType(QLatin1String(db::cnMst), actId,
                               QLatin1String(account_masters::kNotAdjustableTypes));
}

// The sequence inside the caller's own transaction.
db::Result inCallersTransaction(const std::function<db::Result()>& sequence) {
    db::Transaction transaction(db::cnYear);
    if (!transaction.begun()) return transaction.begun();
    const db::Result played = sequence();
    // Unload comes before the result is looked at, so it runs after a failed sequence too. A
    // failure then leaves the transaction to go out of scope uncommitted.
    FrmBilAdjDoc::Unload();
    if (!played) return played;
    return transaction.commit();
}

bool adjustedByOthersExceeds(const FrmBilAdjDoc& dialog) {
    // The labels are compared as numbers, and strictly: a total of 500 with 500 adjusted by others
    // goes on as usual, while a total of 499 counts as exceeded.
    return platform::vb::Val(dialog.lblTotal->text()) < platform::vb::Val(dialog.lblAdjBy->text());
}

}  // namespace

db::Result BillAdjCaller::NewDocument(const BillAdjDocument& doc) {
    shown = false;
    return inCallersTransaction([&] {
        if (!adjustable(doc.VXActId)) return db::Result();
        FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
        if (db::Result loaded = dialog->PopGrid(db::cnMst, doc, "1"); !loaded) return loaded;
        shown = true;
        dialog->ShowModal();
        return db::Result();
    });
}

db::Result BillAdjCaller::EditedDocument(const BillAdjDocument& before,
                                         const BillAdjDocument& now) {
    shown = false;
    return inCallersTransaction([&] {
        // The old party's pass is finished and unloaded before the new one is loaded. If the new
        // party is not adjustable, the removal alone is committed.
        if (before.VXActId != now.VXActId && adjustable(before.VXActId)) {
            db::Result removed = FrmBilAdjDoc::Instance()->PopGrid(db::cnMst, before, "3");
            FrmBilAdjDoc::Unload();
            if (!removed) return removed;
        }
        if (!adjustable(now.VXActId)) return db::Result();
        FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
        if (db::Result loaded = dialog->PopGrid(db::cnMst, now, "2"); !loaded) return loaded;
        if (adjustedByOthersExceeds(*dialog)) {
            dialog->hide();
            return dialog->SaveNegative();
        }
        shown = true;
        dialog->ShowModal();
        return db::Result();
    });
}

db::Result BillAdjCaller::DeletedDocument(const BillAdjDocument& doc) {
    shown = false;
    return inCallersTransaction([&] {
        if (!adjustable(doc.VXActId)) return db::Result();
        return FrmBilAdjDoc::Instance()->PopGrid(db::cnMst, doc, "3");
    });
}

db::Result BillAdjCaller::OpeningBalance(qint32 actId, double balance) {
    shown = false;
    return inCallersTransaction([&] {
        if (actId == 13 || actId == 14 || !adjustable(actId)) return db::Result();
        const core::WorkingContext& c = core::ctx();
        BillAdjDocument doc;
        doc.VXCon = db::cnYear;
        doc.VXNewId = c.intNewId;
        doc.VXOldId = c.intOldId;
        doc.VXActId = actId;
        // A balance of 500 gives the sides "1" and "2", and -500 gives "2" and "1"; VXAmt is 500
        // both times, as the sign lives only in the sides.
        doc.SvActEff = balance > 0 ? "1" : "2";
        doc.VXActEff = balance > 0 ? "2" : "1";
        doc.LocId = c.intLocId;
        doc.VXDocId = -1;
        doc.VXDocDate = c.dtYrStart;
        doc.VXDueDate = QDate::currentDate();
        doc.VXAmt = std::abs(balance);
        FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
        if (db::Result loaded = dialog->PopGrid(db::cnMst, doc, "1"); !loaded) return loaded;
        // The box is ticked before the click that saves, and ShowModal is not called, so shown
        // stays false.
        dialog->ChZero->setChecked(true);
        dialog->CmdSaveClose->click();
        return db::Result();
    });
}

db::Result BillAdjCaller::Recalculate(const BillAdjDocument& doc) {
    shown = false;
    return inCallersTransaction([&] {
        if (!adjustable(doc.VXActId)) return db::Result();
        FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
        if (db::Result loaded = dialog->PopGrid(db::cnMst, doc, "2"); !loaded) return loaded;
        if (adjustedByOthersExceeds(*dialog)) return dialog->SaveNegative();
        dialog->CmdAdjust->click();
        dialog->CmdSaveClose->click();
        return db::Result();
    });
}

}  // namespace bill_wise_testing
