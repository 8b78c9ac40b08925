#pragma once
// One document's bill-wise adjustment on one party as its user decides it:
// the party's open items with what the document takes from each, and the
// document's amounts. A save computes and writes from these rows; the
// adjustment dialog, when it is shown, only shows them and edits them
// through the same calls. Reads and writes go through the document's year
// connection inside the caller's transaction.

#include <QList>
#include <QString>

#include "masters/accounts/bill_wise.h"
#include "platform/db.h"

namespace account_masters {

class BillAdjRows {
  public:
    explicit BillAdjRows(const BillAdjDocument& doc = {});

    // A new document: the party's open items, oldest first, its amount
    // spread over them from the top.
    platform::db::Result LoadNew();
    // An edited one: its present adjustments and the other open items, with
    // its amount as last saved and what others adjusted against it. On a
    // failure the rows read so far stay and the amounts stay at 0.
    platform::db::Result LoadEdit();

    // Others adjusted more against the edited document than it now has.
    bool AdjustedByOthersExceeds() const { return total_ < adjBy_; }

    // The document's amount less what others adjusted, spread from the top.
    void AutoAdjust();
    // Nothing adjusted: the whole amount stays on account.
    void AllOnAccount();
    // Sets what the document takes from a row, unless refused (the refusal
    // comes back, the rows unchanged).
    QString TypeAmount(int row, double typed);

    AdjTotals Totals() const;
    // Checks and writes the adjustments; refused, nothing is written and
    // the refusal tells why and on which row.
    platform::db::Result Save(AdjRefusal* refusal) const;
    // Cuts what others adjusted against the edited document down to its
    // amount.
    platform::db::Result SaveNegative() const;

    const BillAdjDocument& Document() const { return doc_; }
    bool EditMode() const { return editMode_; }
    const QString& PartyName() const { return partyName_; }
    const QList<AdjRow>& Rows() const { return rows_; }
    double Total() const { return total_; }
    double AdjustedBy() const { return adjBy_; }
    // Whether anything stands against the document's own item (an edited
    // document that has one).
    bool HasOwnItem() const { return hasOwnItem_; }
    double PreviousAmount() const { return preAmt_; }
    // Whether the last load read everything.
    bool Loaded() const { return loaded_; }

  private:
    BillAdjDocument doc_;
    bool editMode_ = false;
    QString partyName_;
    QList<AdjRow> rows_;
    double total_ = 0;
    double adjBy_ = 0;
    bool hasOwnItem_ = false;
    double preAmt_ = 0;
    bool loaded_ = false;
};

}  // namespace account_masters
