#pragma once
// The bill-wise step of a billing window's save: the adjustment dialog,
// filled for the document and shown modally while the save's transaction is
// open, or cut down without showing when the document's amount fell below
// what others adjusted against it.

#include "sales/bill_posting.h"

namespace sales::counter {

class CounterBillWise : public BillWiseStep {
  public:
    platform::db::Result adjustNew(const BillWiseDoc& doc) override;
    platform::db::Result adjustChanged(const BillWiseDoc& doc) override;
    platform::db::Result remove(const BillWiseDoc& doc) override;
};

}  // namespace sales::counter
