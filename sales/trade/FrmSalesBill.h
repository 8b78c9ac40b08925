#pragma once
// The sales invoice (DocId 7): a trade document screen of its own kind.

#include "sales/trade/TradeDocScreen.h"

namespace sales::trade {

class FrmSalesBill : public TradeDocScreen {
    Q_OBJECT
  public:
    explicit FrmSalesBill(QWidget* parent = nullptr) : TradeDocScreen(TradeKind::Invoice, parent) {}
};

}  // namespace sales::trade
