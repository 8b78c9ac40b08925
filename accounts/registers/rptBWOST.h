#pragma once
// The bill-wise outstanding of one account as on a date: its pending bills
// with interest, the same as a letter to the party, or the adjustments made
// against its bills.
#include "accounts/registers/BillWiseDialog.h"

namespace accounts::registers {

class rptBWOST : public PartyBillWiseDialog {
    Q_OBJECT

  public:
    explicit rptBWOST(QWidget* parent = nullptr);

    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frmRpt = nullptr;
    QRadioButton* optPend = nullptr;
    QRadioButton* optAdj = nullptr;
    QRadioButton* optPendLet = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optPur = nullptr;
    QRadioButton* optSal = nullptr;
    QCheckBox* chkInt = nullptr;
    QLineEdit* txtIntRate = nullptr;

    void cmdOk_Click();

  private:
    void BuildOptions();
    BillWiseRequest Request() const;
};

}  // namespace accounts::registers
