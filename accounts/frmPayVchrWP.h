#pragma once
// The payment voucher (DocId 68): money paid out of a cash or bank account
// to the accounts on its lines, each party line set against the party's
// pending bills, a cheque number issued once per bank account and the
// cheque printed through the voucher print dialog; a member of the voucher
// frame. A personal-account line names the account it is posted under in
// columns of its own (code, name through cmbUnderAct, balance).

#include "accounts/UnderAccountScreen.h"

namespace accounts {

class frmPayVchrWP : public UnderAccountScreen {
    Q_OBJECT
  public:
    explicit frmPayVchrWP(QWidget* parent = nullptr);

    QPushButton* cmdChqPrint = nullptr;

    // Prints the cheque of the voucher last shown or saved.
    void cmdChqPrint_Click();
};

}  // namespace accounts
