#pragma once
// The bill-wise step of a document's save, shared by the purchase and the
// trade invoice saves: inside the save's open year transaction, the party's
// bill-wise record of the document is made through the adjustment dialog
// (new document), or carried over to the edited document: the records kept
// under a party it no longer has are removed first, and a net now below
// what other documents adjusted against it is cut down without the dialog.

#include <functional>

#include "masters/accounts/bill_adj_rows.h"
#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

namespace account_masters {

struct BillWiseStep {
    // The document as saved now: its party, its own side (SvActEff), the
    // side of the items it settles (VXActEff), its amount and posting.
    BillAdjDocument doc;
    bool newDoc = true;
    // An edited document: the party it had when it was shown (0 for none).
    qint32 earlierPartyId = 0;
};

// Whether a party takes bill-wise records: an account above 0 whose group
// type is none of kNotAdjustableTypes (the cash account never does).
bool TakesBillWise(qint32 actId);

// Runs the step; the dialog's writes nest in the caller's transaction, so
// the caller's rollback undoes them. The dialog is unloaded afterwards.
platform::db::Result SaveBillWiseStep(const BillWiseStep& step);

// One party line of a document with several parties (a voucher), on the
// loaded dialog inside the caller's transaction; the dialog stays loaded
// from line to line, and the caller unloads it once after the last
// (UnloadBillWiseDialog).
// A new document: the party's open items are loaded and shown in the
// dialog.
platform::db::Result AdjustNewLine(const BillAdjDocument& doc);
// An edited one: its adjustments are loaded and the dialog shown, or, when
// its amount is now below what others adjusted against it, cut down without
// the dialog.
platform::db::Result AdjustEditedLine(const BillAdjDocument& doc);
// The document's records on the party removed.
platform::db::Result RemoveLineRecords(const BillAdjDocument& doc);
// Whoever decides on a party's rows instead of the user at the adjustment
// dialog (benchmarks, tests): it gets the loaded rows and edits and saves
// them as the dialog's buttons would, and no dialog is built. An empty
// function gives the decision back to the dialog.
using BillWiseChooser = std::function<void(BillAdjRows&)>;
void SetBillWiseChooser(BillWiseChooser chooser);

// Keeps the dialog loaded from party to party while in scope, and unloads
// it when it leaves the scope.
struct UnloadBillWiseDialog {
    UnloadBillWiseDialog();
    ~UnloadBillWiseDialog();
    UnloadBillWiseDialog(const UnloadBillWiseDialog&) = delete;
    UnloadBillWiseDialog& operator=(const UnloadBillWiseDialog&) = delete;
};

}  // namespace account_masters
