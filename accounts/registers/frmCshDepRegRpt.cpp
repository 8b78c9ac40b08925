/*
 * Supplies the cash deposit and cash withdrawal settings, which differ in voucher kind, 62 or 63,
 * and in captions and template, and adds one bank account frame to the register dialog both share.
 * The overrides answer from that frame and from the period pickers: one says whether an account is
 * complete, one builds the selection formula and one names the account for the title.
 */
#include "accounts/registers/frmCshDepRegRpt.h"

#include <QDateEdit>
#include <QVBoxLayout>

#include "accounts/registers/register_accounts.h"

namespace accounts::registers {

CashBankSettings CashDepositSettings() {
    return {"frmCshDepRegRpt",
            QStringLiteral("Cash Deposit Register"),
            QStringLiteral("62"),
            {QStringLiteral("RptCshDepReg.rpt"), QStringLiteral("Cash Deposit Register for  "),
             "CrCshDepReg"}};
}

CashBankSettings CashWithdrawalSettings() {
    return {"frmCshWthRegRpt",
            QStringLiteral("Cash Withdrawal Register"),
            QStringLiteral("63"),
            {QStringLiteral("RptWithdrawalReg.rpt"),
             QStringLiteral("Cash Withdrawal Register for  "), "CrCshWthReg"}};
}

frmCshDepRegRpt::frmCshDepRegRpt(const CashBankSettings& settings, QWidget* parent)
    : AccountRegisterDialog(settings.name, settings.caption, {2700, 1800, 6780, 4785},
                            settings.report, parent),
      settings_(settings) {
    bank = new AccountChoice({"frBank", QString(), nullptr, nullptr, "txtaccount", "cboAccount",
                              QStringLiteral("Account "), BankTypes(), BankTypes(), false},
                             this);
    body()->addWidget(bank);
    MakeOkDefault();
}

bool frmCshDepRegRpt::SelectionValid() const {
    return bank->complete();
}

QString frmCshDepRegRpt::SelectionFormula() const {
    // Call this after SelectionValid has returned true: chosen() is dereferenced without a test.
    return CashBankSelection(dtpfrom->date(), DTPTo->date(), settings_.kind, *bank->chosen());
}

QString frmCshDepRegRpt::TitleAccount() const {
    return bank->shownName();
}

}  // namespace accounts::registers
