#pragma once
// "Bank Account for Transaction": the bank accounts that take card and cheque
// payments, per date from which they apply (settings/payment_accounts.h).

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class AccountPicker;

class frmActDef2 : public QWidget {
    Q_OBJECT

  public:
    explicit frmActDef2(QWidget* parent = nullptr);

    QLabel *Label4 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtBnkCode = nullptr;
    QComboBox* cmbBnkName = nullptr;
    QLineEdit* TxtActCode = nullptr;
    QComboBox* CboActName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    AccountPicker* cardAccount() const { return card_; }
    AccountPicker* chequeAccount() const { return cheque_; }

  private:
    void buildControls();
    void Form_Load();
    void FillBankLists();
    void showSetting(bool exists, qint32 cardActId, qint32 chequeActId);
    void LoadLastCardSet();
    void DTPDate_Change();
    bool CheckCardSet();
    void cmdOk_Click();

    AccountPicker* card_ = nullptr;
    AccountPicker* cheque_ = nullptr;
};

}  // namespace settings
