#pragma once
// "Stock Position": a stock position run under its main groups and sub
// groups, with the stock, deficit and excess totals of each group and of the
// run. Its report window hands it the run before it is shown.

#include <QDate>

#include "reports/stock/ui/stock_list_window.h"

namespace reports::stock {

class LVWStkPos : public StockListWindow {
    Q_OBJECT

  public:
    explicit LVWStkPos(QWidget* parent = nullptr);

    // Fills the list with the run; a failed read shows "Populating ..." and
    // leaves the list empty.
    void PopStkPosList(qint32 runId, const QDate& date);
};

}  // namespace reports::stock
