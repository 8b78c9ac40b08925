#pragma once
// The detailed stock movement list: a run of StkMnt by main group and sub
// group, with stocks, receipts, issues, rate and value, and the group and
// grand totals. Its report window hands it the run before it is shown.

#include "reports/stock/stock_movement_list.h"
#include "reports/stock/ui/stock_list_window.h"

namespace reports::stock {

class LVWStkMnt : public StockListWindow {
    Q_OBJECT

  public:
    explicit LVWStkMnt(QWidget* parent = nullptr);

    // Fills the list with the run; a failed read shows "Populating ..." and
    // leaves what was listed.
    void PopStkMntList(const StkMntSource& source);
};

}  // namespace reports::stock
