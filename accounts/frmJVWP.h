#pragma once
// The journal voucher (DocId 69): one header account on the side chosen in
// cmbCrDr against lines on the other, its parties set against their pending
// bills, and a voucher tied to a sales bill keeping the bill's surcharge or
// link in step.

#include "accounts/JournalScreen.h"

namespace accounts {

class frmJVWP : public JournalScreen {
    Q_OBJECT
  public:
    explicit frmJVWP(QWidget* parent = nullptr) : JournalScreen(JournalProfile(), parent) {
        setObjectName(QStringLiteral("frmJVWP"));
    }
};

}  // namespace accounts
