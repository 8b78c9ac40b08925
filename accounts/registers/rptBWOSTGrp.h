#pragma once
// The bill-wise outstanding of an account group as on a date: the pending
// items of all its parties by due date, receivable, payable or both.
#include "accounts/registers/BillWiseDialog.h"

namespace accounts::registers {

class rptBWOSTGrp : public BillWiseDialog {
    Q_OBJECT

  public:
    explicit rptBWOSTGrp(QWidget* parent = nullptr);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* optRec = nullptr;
    QRadioButton* optPay = nullptr;
    QRadioButton* optAllTrn = nullptr;
    QRadioButton* optSalPur = nullptr;
    QRadioButton* optAll = nullptr;

    void cmdOk_Click();

  protected:
    qint32 FindByCode(const QString& code) const override;
    qint32 FindByName(const QString& name) const override;
    QString CodeOf(qint32 id) const override;
    QString NameOf(qint32 id) const override;
    void Choose(qint32 id) override;

  private:
    void BuildOptions();
};

}  // namespace accounts::registers
