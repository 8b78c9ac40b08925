#pragma once
// The simple stock movement list: a run of StkMnt by main group and sub
// group, with code, unit, location, closing stock and value, and the group
// and grand totals. Its report window hands it the run before it is shown.

#include "platform/db.h"
#include "reports/stock/stock_movement_list.h"
#include "reports/stock/ui/stock_list_window.h"

namespace reports::stock {

class LVWStkMntSmpl : public StockListWindow {
    Q_OBJECT

  public:
    explicit LVWStkMntSmpl(QWidget* parent = nullptr);

    // Fills the list with the run; a failed read is the caller's to show.
    platform::db::Result PopStkMntSmplList(const StkMntSource& source);
};

}  // namespace reports::stock
