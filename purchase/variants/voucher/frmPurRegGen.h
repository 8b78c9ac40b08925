#pragma once
// "Purchase Register - General": a period and a destination.

#include "purchase/variants/voucher/PurRegisterDialog.h"

namespace purchase::variants {

class frmPurRegGen : public PurRegisterDialog {
    Q_OBJECT
  public:
    explicit frmPurRegGen(QWidget* parent = nullptr);
};

}  // namespace purchase::variants
