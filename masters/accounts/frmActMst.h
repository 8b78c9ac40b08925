#pragma once
// "Account Master": the accounts of the working company are created, found,
// changed and deleted here, with their code, group, credit terms, excise
// status and, for asset, liability and employee groups, their address and
// tax registrations. The main window shows it as a child window
// ("frmActMst"); the counter screens open their own modal variant
// ("frmActMstNM", exec() it), which stamps the mirror contact's dates with
// the time of day. Entry screens add a party through core::AddNewParty,
// which types the name, picks the group and presses "&New".

#include <QDialog>
#include <functional>

#include "masters/accounts/account_records.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace account_masters {

class FrmProfitShrDist;

enum class ActMstVariant { Child, Counter };

class frmActMst : public QDialog {
    Q_OBJECT
  public:
    explicit frmActMst(ActMstVariant variant = ActMstVariant::Child, QWidget* parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSrch_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void reject() override;

    // Whoever answers the profit-share screen that a capital account's save
    // opens (tests); the screen is then not shown.
    using ProfitShareResponder = std::function<void(FrmProfitShrDist&)>;
    static void setProfitShareResponder(ProfitShareResponder responder);

    // Whoever plays the user instead of the modal window (tests): exec()
    // hands the dialog to it and returns the dialog's result.
    using Responder = std::function<void(frmActMst&)>;
    static void setResponder(Responder responder);
    int exec() override;

    QLabel* lblId = nullptr;
    QLineEdit* txtActName = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbGrp = nullptr;
    QLineEdit* txtCrAmt = nullptr;
    QLineEdit* txtCrDays = nullptr;
    QRadioButton* OptMod = nullptr;
    QRadioButton* OptNonMod = nullptr;
    QGroupBox* FrameActMst = nullptr;
    QLineEdit* TxtAdd1 = nullptr;
    QLineEdit* TxtAdd2 = nullptr;
    QLineEdit* TxtAdd3 = nullptr;
    QLineEdit* TxtCity = nullptr;
    QLineEdit* TxtPin = nullptr;
    QLineEdit* TxtState = nullptr;
    QLineEdit* TxtCountry = nullptr;
    QLineEdit* TxtPhoneR = nullptr;
    QLineEdit* TxtPhoneO = nullptr;
    QLineEdit* TxtMobile = nullptr;
    QLineEdit* TxtEmail = nullptr;
    QLineEdit* TxtMURL = nullptr;
    QLineEdit* TxtCSTNo = nullptr;
    QLineEdit* TxtBSTNo = nullptr;
    QLineEdit* TxtExRegNo = nullptr;
    QLineEdit* TxtEccNo = nullptr;
    QLineEdit* TxtExRng = nullptr;
    QLineEdit* TxtExDiv = nullptr;
    QLineEdit* TxtExCom = nullptr;
    QComboBox* CboMType = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSrch = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    QWidget* buildAccountPart();
    QWidget* buildAddressPart();
    QWidget* buildButtons();
    void Form_Load();
    void fillGroups();
    void ResetForm();
    // The buttons of the idle state, of a new or edited account, and of an
    // account shown.
    enum State { Idle, Entry, Shown };
    void setState(State state);
    void setAccountInputs(bool enabled);
    void cmbGrp_Click();
    void clearExcise();
    void showAccount(const AccountRecord& account);
    void showDetails(const AccountRecord& account);
    QList<QLineEdit*> detailBoxes() const;
    AccountRecord accountOfScreen() const;
    bool refuse(AccountCheck check);
    void reportSaveFailure(const SaveOutcome& outcome);
    void openProfitShares();
    bool mayDelete();
    void closeScreen();

    ActMstVariant variant_;
    bool blnNew = false;
    qint32 lngCNTId = 0;      // the mirror contact of the account shown
    qint32 lngGrpAtEdit = 0;  // the group when Edit was pressed
    bool closing_ = false;
};

}  // namespace account_masters
