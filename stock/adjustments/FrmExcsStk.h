#pragma once
// "Excess Of Stock": stock found over the books, raised from the document's
// date on (document kind 83).

#include "stock/adjustments/StkAdjScreen.h"

namespace stock::adjustments {

class FrmExcsStk : public StkAdjScreen {
    Q_OBJECT
  public:
    explicit FrmExcsStk(QWidget* parent = nullptr) : StkAdjScreen(ExcessKind(), parent) {}
};

}  // namespace stock::adjustments
