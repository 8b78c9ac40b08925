#pragma once
// The counter credit invoice (DocId 141) with its trade fields: a retail
// bill screen of its own kind.

#include "sales/variants/retail/RetailBillScreen.h"

namespace sales::retail {

class FrmSales141 : public RetailBillScreen {
    Q_OBJECT
  public:
    explicit FrmSales141(QWidget* parent = nullptr)
        : RetailBillScreen(RetailKind::CreditInvoice, parent) {}
};

}  // namespace sales::retail
