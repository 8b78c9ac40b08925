#pragma once
// The counter sales return (DocId 142): a retail bill screen of its own
// kind, with the returned bill's number and date and the tax types.

#include "sales/variants/retail/RetailBillScreen.h"

namespace sales::retail {

class FrmSalRetTP : public RetailBillScreen {
    Q_OBJECT
  public:
    explicit FrmSalRetTP(QWidget* parent = nullptr)
        : RetailBillScreen(RetailKind::Return, parent) {}
};

}  // namespace sales::retail
