#pragma once
// The credit note (DocId 71): the header account credited, every line
// debited; no bill-wise record and no link.

#include "accounts/JournalScreen.h"

namespace accounts {

class frmJVCdtWP : public JournalScreen {
    Q_OBJECT
  public:
    explicit frmJVCdtWP(QWidget* parent = nullptr) : JournalScreen(CreditNoteProfile(), parent) {
        setObjectName(QStringLiteral("frmJVCdtWP"));
    }
};

}  // namespace accounts
