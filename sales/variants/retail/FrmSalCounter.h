#pragma once
// The counter bill with a choice of cash, card or credit (DocId 135): a
// retail bill screen always on a new bill unless a saved one is shown.

#include "sales/variants/retail/RetailBillScreen.h"

namespace sales::retail {

class FrmSalCounter : public RetailBillScreen {
    Q_OBJECT
  public:
    explicit FrmSalCounter(QWidget* parent = nullptr)
        : RetailBillScreen(RetailKind::Counter, parent) {}
};

}  // namespace sales::retail
