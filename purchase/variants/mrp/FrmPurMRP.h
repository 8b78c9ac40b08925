#pragma once
// The purchase with MRP screen: purchases (134) whose every line carries
// the MRP typed beside its purchase rate. The frame does the work; this
// screen hands its design.

#include "purchase/variants/frame/BasicPurScreen.h"
#include "purchase/variants/mrp/mrp_design.h"

namespace purchase::variants {

class FrmPurMRP : public BasicPurScreen {
    Q_OBJECT
  public:
    explicit FrmPurMRP(QWidget* parent = nullptr) : BasicPurScreen(MrpDesign(), parent) {}
};

}  // namespace purchase::variants
