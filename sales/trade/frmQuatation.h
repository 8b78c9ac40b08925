#pragma once
// The quotation (DocId 77): a trade document screen of its own kind.

#include "sales/trade/TradeDocScreen.h"

namespace sales::trade {

class frmQuatation : public TradeDocScreen {
    Q_OBJECT
  public:
    explicit frmQuatation(QWidget* parent = nullptr)
        : TradeDocScreen(TradeKind::Quotation, parent) {}
};

}  // namespace sales::trade
