#pragma once
// The counter cash bill (DocId 135): a retail bill screen of its own kind.

#include "sales/variants/retail/RetailBillScreen.h"

namespace sales::retail {

class FrmSalRetl : public RetailBillScreen {
    Q_OBJECT
  public:
    explicit FrmSalRetl(QWidget* parent = nullptr)
        : RetailBillScreen(RetailKind::CashBill, parent) {}
};

}  // namespace sales::retail
