#pragma once
// The sales return (DocId 11): a trade document screen of its own kind.

#include "sales/trade/TradeDocScreen.h"

namespace sales::trade {

class FrmSalesRet : public TradeDocScreen {
    Q_OBJECT
  public:
    explicit FrmSalesRet(QWidget* parent = nullptr) : TradeDocScreen(TradeKind::Return, parent) {}
};

}  // namespace sales::trade
