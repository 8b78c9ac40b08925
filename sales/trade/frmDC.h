#pragma once
// The delivery challan (DocId 10): a trade document screen of its own kind.

#include "sales/trade/TradeDocScreen.h"

namespace sales::trade {

class frmDC : public TradeDocScreen {
    Q_OBJECT
  public:
    explicit frmDC(QWidget* parent = nullptr) : TradeDocScreen(TradeKind::Challan, parent) {}
};

}  // namespace sales::trade
