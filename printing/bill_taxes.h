#pragma once
// The tax of each product of one saved bill, as the bill's report templates
// read it: TempTax of the work database is emptied and gets one row per
// product that has a general rate with a tax rate above 0 dated on or before
// the bill.

#include "platform/db.h"

namespace printing {

platform::db::Result RebuildBillTaxes(qint32 spId, qint16 newId);

}  // namespace printing
