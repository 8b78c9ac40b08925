/*
 * Holds one document's adjustment between load and save, leaving SQL and arithmetic to the
 * bill-wise functions. LoadNew or LoadEdit must come first: it fills the rows and sets the mode
 * Save passes on. The editing calls change only rows in memory, and Save recomputes the totals
 * from them.
 */
#include "masters/accounts/bill_adj_rows.h"

namespace account_masters {

namespace db = platform::db;

BillAdjRows::BillAdjRows(const BillAdjDocument& doc) : doc_(doc) {}

db::Result BillAdjRows::LoadNew() {
    editMode_ = false;
    loaded_ = false;
    db::Result read;
    partyName_ = account_masters::PartyName(doc_.VXActId, &read);
    if (!read) return read;
    // LoadOpenItems appends, so rows of an earlier load must go first.
    rows_.clear();
    preAmt_ = doc_.VXAmt;
    adjBy_ = 0;  // nothing stands against a new document
    hasOwnItem_ = false;
    if (const db::Result loaded = LoadOpenItems(doc_, {}, false, &rows_); !loaded) return loaded;
    total_ = Round2(doc_.VXAmt);
    SpreadAmount(doc_.VXAmt, rows_);
    loaded_ = true;
    return {};
}

db::Result BillAdjRows::LoadEdit() {
    editMode_ = true;
    loaded_ = false;
    db::Result read;
    partyName_ = account_masters::PartyName(doc_.VXActId, &read);
    EditLoad load;
    if (read) read = LoadEditDocAdj(doc_, &load);
    rows_ = load.rows;
    if (!read) return read;
    preAmt_ = load.preAmt;
    hasOwnItem_ = load.hasOwnItem;
    adjBy_ = load.hasOwnItem ? load.adjBy : 0;
    total_ = Round2(doc_.VXAmt);
    loaded_ = true;
    return {};
}

void BillAdjRows::AutoAdjust() {
    // With a total of 100, 30 adjusted by others and rows of 50 and 40, the 70 left spreads as 50
    // and 20.
    SpreadAmount(total_ - adjBy_, rows_);
}

void BillAdjRows::AllOnAccount() {
    for (AdjRow& row : rows_) row.adjusted = 0;
}

QString BillAdjRows::TypeAmount(int row, double typed) {
    const QString refusal = CheckTypedAmount(rows_, row, typed, total_, adjBy_);
    if (refusal.isEmpty() && row >= 0 && row < rows_.size()) rows_[row].adjusted = Round2(typed);
    return refusal;
}

AdjTotals BillAdjRows::Totals() const {
    return CalcAdjTotals(total_, adjBy_, rows_);
}

db::Result BillAdjRows::Save(AdjRefusal* refusal) const {
    const AdjTotals totals = Totals();
    *refusal = ValidateAdj(rows_, totals);
    // A refusal still returns a successful result, so callers must look at both; SaveDocAdj can
    // also refuse, when an item's pending amount has fallen since the load.
    if (refusal->refused()) return {};
    return SaveDocAdj(doc_, editMode_, rows_, totals, preAmt_, refusal);
}

// Works from the document alone; the rows held here keep their loaded values.
db::Result BillAdjRows::SaveNegative() const {
    return account_masters::SaveNegative(doc_);
}

}  // namespace account_masters
