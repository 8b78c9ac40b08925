#pragma once
// The receipt voucher (DocId 67): money received into a cash or bank account
// from the accounts on its lines, each party line set against the party's
// pending bills; a member of the voucher frame.

#include "accounts/VoucherScreen.h"

namespace accounts {

class frmRecVchrWP : public VoucherScreen {
    Q_OBJECT
  public:
    explicit frmRecVchrWP(QWidget* parent = nullptr) : VoucherScreen(ReceiptProfile(), parent) {
        setObjectName(QStringLiteral("frmRecVchrWP"));
    }
};

}  // namespace accounts
