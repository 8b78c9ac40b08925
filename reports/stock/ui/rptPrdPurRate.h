#pragma once
// "Product Purchase Rate Report": every purchase line of the year, of the
// chosen product or of all products, with its rate and net rate, written
// into TmpPurRate and handed to "RptPrdPurRate.rpt". A window runs once;
// closing it empties the table.

#include "reports/stock/ui/ProductLedgerWindow.h"

namespace reports::stock {

class rptPrdPurRate : public ProductLedgerWindow {
    Q_OBJECT

  public:
    explicit rptPrdPurRate(QWidget* parent = nullptr);
    ~rptPrdPurRate() override;

    QLineEdit* txtFileName = nullptr;

  protected:
    bool IsValidInput() override;
    bool Build(const core::RowProgress& progress, platform::db::Result* result) override;
    void Output() override;
};

}  // namespace reports::stock
