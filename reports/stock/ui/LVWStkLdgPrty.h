#pragma once
// "Party wise stock ledger": a party ledger run product by product, each
// with its rows and its receipt and issue totals, and a grand total; the
// party's name over the list. Its report window hands it the run before it
// is shown.

#include "platform/ui/report_list_window.h"
#include "reports/stock/party_ledger_list.h"

class QLabel;

namespace reports::stock {

class LVWStkLdgPrty : public platform::ui::ReportListWindow {
    Q_OBJECT

  public:
    explicit LVWStkLdgPrty(QWidget* parent = nullptr);

    QLabel* LblParty = nullptr;

    // Fills the list with the run; a failed read shows "Populating ..." and
    // leaves the list empty.
    void PopPartyLedger(const PartyLdgSource& source);
};

}  // namespace reports::stock
