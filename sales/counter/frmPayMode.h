#pragma once
// "Mode Of Payment": the modal dialog in which the cashier splits the amount
// payable on a bill over cash, card, cheque, gift voucher and a balance left
// on an account, and enters the tender, from which the change follows. It
// keeps nothing of its own: it reads its starting values from the calling
// billing screen's boxes and writes the accepted split back into them. Any
// screen that offers the PayModeCaller contract can open it.

#include <QDialog>
#include <functional>

#include "sales/pay_split.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sales::counter {

// The caller's items the dialog reads at load and writes on acceptance.
struct PayModeControls {
    QWidget* form = nullptr;    // the caller, for centring
    QLabel* labDiff = nullptr;  // the net payable; negative when the customer is paid
    QLineEdit *txtCash = nullptr, *txtCard = nullptr, *txtCardNo = nullptr, *txtCardName = nullptr,
              *txtCheque = nullptr, *txtChNo = nullptr, *txtBankId = nullptr,
              *txtGiftVoucher = nullptr, *txtGiftRef = nullptr, *txtBalance = nullptr,
              *txtAmtRec = nullptr, *txtTenderAmt = nullptr, *txtChange = nullptr;
    QDateEdit* DTPDate = nullptr;
    qint32* lngActIdPub = nullptr;  // the party account, preselected and chosen
    bool* bPayOk = nullptr;         // true once the split is accepted
    // The account the balance stays on when none is chosen or offered (the
    // bill's own, the walk-in's cash account); 0 when the caller names none.
    qint32 ownActId = 0;
    // The caller's save refuses a balance on no account (it makes none for
    // the customer), so a bill with none is asked nothing about a limit.
    bool noAccountRefused = false;
};

// What a billing screen offers to be the dialog's caller.
class PayModeCaller {
  public:
    virtual ~PayModeCaller() = default;
    virtual PayModeControls payModeControls() = 0;
};

class frmPayMode : public QDialog {
    Q_OBJECT
  public:
    // Loads at once from the caller's boxes.
    explicit frmPayMode(PayModeCaller& frm, QWidget* parent = nullptr);

    // Shows the dialog modally, or hands it to the installed responder.
    int ShowModal();
    // Whoever plays the cashier instead of the modal window (tests); an
    // empty function restores the window.
    using Responder = std::function<void(frmPayMode&)>;
    static void setResponder(Responder responder);

    // ---- Handlers ----
    void CalcCash();
    // Leaving the card, cheque or gift amount.
    void txtAmount_Validate(QLineEdit* box);
    // Leaving the balance; false when it stays there.
    bool txtBalance_Validate();
    bool txtTenderAmt_Validate();
    bool cmbBank_Validate();
    bool ChkPayMode();
    void cmdOk_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdNew_Click();

    // ---- Controls ----
    QLabel* labCash = nullptr;
    QLineEdit* txtNetAmount = nullptr;
    QLineEdit* txtCash = nullptr;
    QLineEdit* txtCard = nullptr;
    QLineEdit* txtCardNo = nullptr;
    QLineEdit* txtCardName = nullptr;
    QLineEdit* txtCheque = nullptr;
    QLineEdit* txtChNo = nullptr;
    QComboBox* cmbBank = nullptr;
    QLineEdit* txtGiftVoucher = nullptr;
    QLineEdit* txtGiftRef = nullptr;
    QLineEdit* txtBalance = nullptr;
    QLabel* lblAct = nullptr;
    QComboBox* cmbAct = nullptr;
    QLineEdit* txtTenderAmt = nullptr;
    QLineEdit* txtChange = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdNew = nullptr;

    qint32 lnBankId = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void PopBank();
    void PopAct();
    void acceptSplit(bool printToo);
    PayAmounts amounts() const;
    double num(const QLineEdit* box) const;
    // The amounts typed or pasted, read whole and none below zero; the first
    // refused shows its box and takes the focus.
    bool typedAmountsTaken();
    bool amountKey(QObject* watched, QKeyEvent* key);

    PayModeControls frm_;
};

}  // namespace sales::counter
