/*
 * Keeps bill-wise records in step with a recalculated document without a dialog. The recorded
 * amount is compared first, and the heavier load and save run when it differs. Documents whose
 * amount needs the user's hand gather in listed_ until the run takes them.
 */
#include "utilities/recalc_bill_wise.h"

#include <utility>

#include "platform/db.h"
#include "sales/bill_wise_document.h"

namespace utilities {

namespace db = platform::db;
using account_masters::AdjRefusal;
using account_masters::AdjRow;
using account_masters::BillAdjDocument;
using account_masters::Round2;

db::Result RecalcBillWise::adjustNew(const sales::BillWiseDoc& doc) {
    return adjustChanged(doc);
}

db::Result RecalcBillWise::adjustChanged(const sales::BillWiseDoc& doc) {
    const BillAdjDocument adj = sales::BillAdjDocumentOf(doc);
    // An amount as recorded needs nothing; the party's other items are read
    // only when it changed.
    double recordedAmount = 0;
    bool hasRecord = false;
    if (db::Result r = account_masters::RecordedDocAmount(adj, &recordedAmount, &hasRecord); !r)
        return r;
    if (hasRecord && recordedAmount == Round2(adj.VXAmt)) return {};
    account_masters::EditLoad load;
    if (db::Result r = account_masters::LoadEditDocAdj(adj, &load); !r) return r;
    const bool recorded = load.hasOwnItem || load.preAmt > 0;
    if (recorded && Round2(load.preAmt) == Round2(adj.VXAmt)) return {};
    // Others have adjusted more than the new amount: with 500 adjusted against a document now at
    // 400, the own rows no longer matter and SaveNegative takes over.
    if (load.adjBy > Round2(adj.VXAmt)) return account_masters::SaveNegative(adj);

    QList<AdjRow> rows = load.rows;
    account_masters::AdjTotals totals = account_masters::CalcAdjTotals(adj.VXAmt, load.adjBy, rows);
    // Asked before any reset, as the answer also decides below whether the document is listed.
    const bool ownFit = !account_masters::ValidateAdj(rows, totals).refused();
    if (!ownFit) {
        // Its own adjustments no longer fit: the whole amount goes on account.
        for (AdjRow& row : rows) row.adjusted = 0;
        totals = account_masters::CalcAdjTotals(adj.VXAmt, load.adjBy, rows);
    }
    AdjRefusal refusal;
    if (db::Result r = account_masters::SaveDocAdj(adj, true, rows, totals, load.preAmt, &refusal);
        !r)
        return r;
    if (refusal.refused()) {
        db::DbError refused;
        refused.description = refusal.message;
        return refused;
    }
    // Listed when something is left to adjust: an amount of 400 with 400 adjusted by others leaves
    // 0 and is not listed.
    if ((!ownFit || !recorded) && Round2(adj.VXAmt - load.adjBy) > 0) listed_.append(adj);
    return {};
}

db::Result RecalcBillWise::remove(const sales::BillWiseDoc& doc) {
    return account_masters::RemoveDocAdj(sales::BillAdjDocumentOf(doc));
}

QList<account_masters::BillAdjDocument> RecalcBillWise::takeListed() {
    // Empties the list on handing it over, so no document is given twice.
    return std::exchange(listed_, {});
}

}  // namespace utilities
