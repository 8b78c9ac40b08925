#pragma once
// The journal design of the voucher frame: one header account (any but
// cash) with the amount typed in txtAmt, against lines on the other side
// whose total must equal it; no cheque. The journal voucher chooses the
// header's side in cmbCrDr and may be tied to a sales bill; the debit and
// credit notes have their side fixed by their profile.

#include "accounts/UnderAccountScreen.h"

namespace accounts {

class JournalScreen : public UnderAccountScreen {
    Q_OBJECT
  public:
    JournalScreen(const VoucherProfile& profile, QWidget* parent = nullptr);

    QLineEdit* txtAmt = nullptr;
    QComboBox* cmbCrDr = nullptr;  // the journal voucher's side box

    // The header's side: "1" debit, "2" credit.
    QString headerSide() const { return side_; }
    // What the shown voucher is to a sales bill (File1.LinkId).
    qint32 linkKind() const { return linkKind_; }

  protected:
    VoucherDocument completeDocument(VoucherDocument doc) const override;
    bool focusRefused(const VoucherRefusal& refusal) override;
    void voucherCleared() override;
    void voucherShown(const VoucherDocument& doc) override;
    void editStarted() override;
    bool mayEdit() override;
    QString zeroLineMessage() const override;

  private:
    void hideCheque();
    void buildAmountRow();
    void sideChosen(int index);

    QString side_;
    qint32 linkKind_ = 0;
};

}  // namespace accounts
