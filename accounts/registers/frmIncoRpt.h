#pragma once
// The income and expense registers, one dialog in two settings: the
// receipts booked to income heads, or the payments booked to expense heads,
// of a period, of all cash and bank accounts or one.
#include <QString>

#include "accounts/registers/AccountChoice.h"
#include "accounts/registers/AccountRegisterDialog.h"
#include "accounts/registers/register_accounts.h"

namespace accounts::registers {

struct IncomeExpenseSettings {
    const char* name;
    QString caption;
    IncomeExpenseClauses clauses;
    RegisterReport report;
};

IncomeExpenseSettings IncomeRegisterSettings();
IncomeExpenseSettings ExpenseRegisterSettings();

class frmIncoRpt : public AccountRegisterDialog {
    Q_OBJECT

  public:
    explicit frmIncoRpt(const IncomeExpenseSettings& settings, QWidget* parent = nullptr);

    AccountChoice* cashBank = nullptr;

  protected:
    bool SelectionValid() const override;
    QString SelectionFormula() const override;
    QString TitleAccount() const override;
    QMap<int, QString> DataFiles() const override;

  private:
    IncomeExpenseSettings settings_;
};

}  // namespace accounts::registers
