#pragma once
// The purchase with MRP screen: purchases (134) whose every line carries
// the MRP typed beside its purchase rate. The frame does the work; this
// screen hands its design.

#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

class FrmPurMRP : public BasicPurScreen {
    Q_OBJECT
  public:
    explicit FrmPurMRP(QWidget* parent = nullptr);
};

}  // namespace purchase::variants
