#pragma once
// The retail purchase screen: purchases (134) whose tax is entered in the
// footer or on each line as the shop has set it. The frame does the work;
// this screen hands its design.

#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

class FrmPurRetlTP : public BasicPurScreen {
    Q_OBJECT
  public:
    explicit FrmPurRetlTP(QWidget* parent = nullptr);
};

}  // namespace purchase::variants
