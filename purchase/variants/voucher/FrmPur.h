#pragma once
// The purchase voucher screen: purchase vouchers (8), typed line by line.
// The frame does the work; this screen hands its design.

#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

class FrmPur : public BasicPurScreen {
    Q_OBJECT
  public:
    explicit FrmPur(QWidget* parent = nullptr);
};

}  // namespace purchase::variants
