#pragma once
// The ageing of one party's pending bill-wise items as on a date, on the
// receivable or the payable side: the template spreads them over four
// columns by three limits in days.
#include "accounts/registers/BillWiseDialog.h"

namespace accounts::registers {

class rptBWAgin : public PartyBillWiseDialog {
    Q_OBJECT

  public:
    explicit rptBWAgin(QWidget* parent = nullptr);

    QDateEdit* DTPToDt = nullptr;
    QRadioButton* optRec = nullptr;
    QRadioButton* optPay = nullptr;
    QLineEdit* txtAge1 = nullptr;
    QLineEdit* txtAge2 = nullptr;
    QLineEdit* txtAge3 = nullptr;

    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildOptions();
    bool IsAgeBox(QObject* watched) const;
};

}  // namespace accounts::registers
