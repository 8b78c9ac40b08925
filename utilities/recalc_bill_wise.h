#pragma once
// The party's bill-wise records of a recalculated counter document, kept in
// step inside the run's transaction without asking anyone: adjustments that
// still fit the new amount stay, a document now below what others adjusted
// against it is cut down, and one whose own adjustments no longer fit keeps
// its whole amount on account and is listed, so that the user adjusts it
// after the run in a transaction of its own.

#include <QList>

#include "masters/accounts/bill_wise.h"
#include "sales/bill_posting.h"

namespace utilities {

class RecalcBillWise : public sales::BillWiseStep {
  public:
    platform::db::Result adjustNew(const sales::BillWiseDoc& doc) override;
    platform::db::Result adjustChanged(const sales::BillWiseDoc& doc) override;
    platform::db::Result remove(const sales::BillWiseDoc& doc) override;

    // Documents listed for the user since the last take.
    QList<account_masters::BillAdjDocument> takeListed();

  private:
    QList<account_masters::BillAdjDocument> listed_;
};

}  // namespace utilities
