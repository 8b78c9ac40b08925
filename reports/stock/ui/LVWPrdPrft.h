#pragma once
// "Ledger" of the product-wise profit: a run of PrdPrft by main group, group
// and product with the quantities and profit of each, and " Total Profit",
// red for a loss and green otherwise. For a run of "Profit as per Sales"
// the received quantity and balance are hidden and the received rate is the
// unit cost ("Pur Rate"). Its report window hands it the run before it is
// shown.

#include <QDate>

#include "platform/ui/report_list_window.h"
#include "reports/stock/product_profit.h"

namespace reports::stock {

class LVWPrdPrft : public platform::ui::ReportListWindow {
    Q_OBJECT

  public:
    explicit LVWPrdPrft(QWidget* parent = nullptr);

    // Fills the list with the run; a failed read shows "Populating ..." and
    // leaves the list empty.
    void PopLedger(qint32 runId, ProfitKind kind, const QDate& startDate, const QDate& endDate);
};

}  // namespace reports::stock
