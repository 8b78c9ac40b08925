#pragma once
// "Party Wise Stock Ledger Report": for one party (an account of the asset,
// liability, employee, party or cash group types) and a period, every stock
// line of the documents made with it, product by product ("All" of them or
// the one "Selected"), each from the party's own opening quantity. "&Ok"
// writes one run into StkLdgr and shows it in the list window or through
// the template, and is then disabled; closing the window deletes the run.

#include "reports/stock/ui/ProductLedgerWindow.h"

class QRadioButton;

namespace reports::stock {

class RptStkLdgParty : public ProductLedgerWindow {
    Q_OBJECT

  public:
    explicit RptStkLdgParty(QWidget* parent = nullptr);
    ~RptStkLdgParty() override;

    qint32 lSLID = 0;

    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QGroupBox* fraProduct = nullptr;
    QRadioButton* OptPrd[2] = {nullptr, nullptr};

    // The chosen party (the code box's tag), 0 for none.
    qint32 ChosenParty() const;

    // Leaving the party code box or the party list: false keeps the focus.
    bool TxtParty_Validate();
    bool CmbParty_Validate();

  protected:
    bool IsValidInput() override;
    bool Build(const core::RowProgress& progress, platform::db::Result* result) override;
    void Output() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPartyControls();
    void holdParty(qint32 actId);
};

}  // namespace reports::stock
