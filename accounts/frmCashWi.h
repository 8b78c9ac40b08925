#pragma once
// The cash withdrawal (DocId 63): cash drawn from a bank account by cheque,
// the bank credited and the cash account debited; the cash voucher screen
// without denominations and without stepping through the saved vouchers.

#include "accounts/CashVoucherScreen.h"

namespace accounts {

class frmCashWi : public CashVoucherScreen {
    Q_OBJECT
  public:
    explicit frmCashWi(QWidget* parent = nullptr);

    // The cheque number: the frame's cheque box.
    QLineEdit* txtChq = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace accounts
