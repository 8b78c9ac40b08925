#pragma once
// "Account for GV, CLP, Other Pay": the account that takes gift-voucher, CLP
// and other payments (settings/payment_accounts.h).

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class AccountPicker;

class frmActDef3 : public QWidget {
    Q_OBJECT

  public:
    explicit frmActDef3(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* txtBnkCode = nullptr;
    QComboBox* cmbBnkName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    AccountPicker* account() const { return account_; }

  private:
    void buildControls();
    void Form_Load();
    void FillActList();
    void LoadGVAct();
    bool CheckGVAct();
    void cmdOk_Click();

    AccountPicker* account_ = nullptr;
};

}  // namespace settings
