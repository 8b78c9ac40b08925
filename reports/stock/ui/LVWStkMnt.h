#pragma once
// The detailed stock movement list: a run of StkMnt by main group and sub
// group, with stocks, receipts, issues, rate and value, and the group and
// grand totals. Its report window hands it the run before it is shown.
//
// In bar-code mode (intDecideScr 1) it lists a run of StkBarCodeMov instead,
// a row per retail code and rate, with the columns the switch row turns on.

#include <QDate>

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

    // The bar-code mode, set by the caller before PopBarCodeMovList.
    qint16 intDecideScr = 0;
    QDate dtFr, dtTo;
    qint32 lngStkBrId = 0;
    // Fills the list with the run lngStkBrId in bar-code mode; without a
    // switch row it shows no columns, rows or heading.
    void PopBarCodeMovList();
};

}  // namespace reports::stock
