#pragma once
// "Stock Ledger Report": one product's stock ledger for a period with its
// code and location, the lines without rate. "&Ok" writes one run into
// StkLdgr and hands it to "RptStkLdgr.rpt" (shown, printed or written to
// "StkLdgr.doc"); closing the window deletes the run.

#include "reports/stock/ui/ProductLedgerWindow.h"

namespace reports::stock {

class RptStockLedger : public ProductLedgerWindow {
    Q_OBJECT

  public:
    explicit RptStockLedger(QWidget* parent = nullptr);
    ~RptStockLedger() override;

    qint32 runId() const { return lSLID_; }

  protected:
    bool IsValidInput() override;
    bool Build(const core::RowProgress& progress, platform::db::Result* result) override;
    void Output() override;

  private:
    // Each date inside the year, the picker named taking the focus.
    bool IsValidLedgerInput();

    qint32 lSLID_ = 0;
};

}  // namespace reports::stock
