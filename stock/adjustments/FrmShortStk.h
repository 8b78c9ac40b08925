#pragma once
// "Shortage of Stock": stock missing against the books, lowered from the
// document's date on (document kind 82).

#include "stock/adjustments/StkAdjScreen.h"

namespace stock::adjustments {

class FrmShortStk : public StkAdjScreen {
    Q_OBJECT
  public:
    explicit FrmShortStk(QWidget* parent = nullptr) : StkAdjScreen(ShortageKind(), parent) {}
};

}  // namespace stock::adjustments
