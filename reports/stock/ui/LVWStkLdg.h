#pragma once
// "Ledger": a run of StkLdgr by main group, sub group and product, each
// product's ledger rows under its headers with the receipt and issue totals
// of the product, the sub group and the main group. Its report window hands
// it the run before it is shown.

#include <vector>

#include "platform/ui/report_list_window.h"
#include "reports/stock/stock_ledger_list.h"

namespace reports::stock {

// The ledger list's columns: date, document, type, particulars, the
// received and issued quantities and rates, the balance, and the hidden
// TrnId, DocId and MdlId.
std::vector<platform::ui::ListColumn> LedgerListColumns();

class LVWStkLdg : public platform::ui::ReportListWindow {
    Q_OBJECT

  public:
    explicit LVWStkLdg(QWidget* parent = nullptr);

    // Fills the list with the run; a failed read shows "Populating ..." and
    // leaves the list empty.
    void PopStkLdgList(const StkLdgSource& source);
};

}  // namespace reports::stock
