#pragma once
// "Stock Ledger Ratewise FIFO": one product's stock ledger for a period with,
// after each row, the stock left split into rate layers, first in first
// out. "&Ok" writes one run into StkLdgr and TempStkRate and hands it to the
// template (shown, printed or written to "StkLdgrRate.doc"); closing the
// window deletes the run.

#include "reports/stock/ui/ProductLedgerWindow.h"

namespace reports::stock {

class RptStkLdgRate : public ProductLedgerWindow {
    Q_OBJECT

  public:
    explicit RptStkLdgRate(QWidget* parent = nullptr);
    ~RptStkLdgRate() override;

    qint32 runId() const { return lSLID_; }

  protected:
    bool IsValidInput() override;
    bool Build(const core::RowProgress& progress, platform::db::Result* result) override;
    void Output() override;

  private:
    qint32 lSLID_ = 0;
};

}  // namespace reports::stock
