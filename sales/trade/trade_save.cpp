#include "sales/trade/trade_save.h"

namespace sales::trade {

TradeSaveOutcome SaveTradeDoc(const TradeSaveRequest& request) {
    Q_UNUSED(request);
    TradeSaveOutcome outcome;
    platform::db::DbError error;
    error.description = QStringLiteral("The save of this document is not available yet.");
    outcome.result = error;
    return outcome;
}

}  // namespace sales::trade
