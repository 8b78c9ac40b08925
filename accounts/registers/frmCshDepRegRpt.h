#pragma once
// The cash deposit and withdrawal registers, one dialog in two settings:
// the cash banked into, or drawn from, one bank account in a period.
#include <QString>

#include "accounts/registers/AccountChoice.h"
#include "accounts/registers/AccountRegisterDialog.h"

namespace accounts::registers {

struct CashBankSettings {
    const char* name;
    QString caption;
    QString kind;  // the voucher kind
    RegisterReport report;
};

CashBankSettings CashDepositSettings();
CashBankSettings CashWithdrawalSettings();

class frmCshDepRegRpt : public AccountRegisterDialog {
    Q_OBJECT

  public:
    explicit frmCshDepRegRpt(const CashBankSettings& settings, QWidget* parent = nullptr);

    AccountChoice* bank = nullptr;

  protected:
    bool SelectionValid() const override;
    QString SelectionFormula() const override;
    QString TitleAccount() const override;

  private:
    CashBankSettings settings_;
};

}  // namespace accounts::registers
