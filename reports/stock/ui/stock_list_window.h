#pragma once
// The stock list windows' common part: the grouped lines of a run shown
// with their colours (main groups blue, sub groups magenta, the grand total
// bold black), the figures of total lines bold in their row's colour.

#include <vector>

#include "platform/ui/report_list_window.h"
#include "reports/stock/grouped_lines.h"

namespace reports::stock {

class StockListWindow : public platform::ui::ReportListWindow {
    Q_OBJECT

  protected:
    using ReportListWindow::ReportListWindow;

    // Appends the lines; the figures of total lines stand in the columns
    // from firstFigure to lastFigure.
    void ShowLines(const std::vector<ListLine>& lines, int firstFigure, int lastFigure);
};

}  // namespace reports::stock
