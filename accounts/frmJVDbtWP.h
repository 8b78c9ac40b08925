#pragma once
// The debit note (DocId 70): the header account debited, every line
// credited; no bill-wise record and no link.

#include "accounts/JournalScreen.h"

namespace accounts {

class frmJVDbtWP : public JournalScreen {
    Q_OBJECT
  public:
    explicit frmJVDbtWP(QWidget* parent = nullptr) : JournalScreen(DebitNoteProfile(), parent) {
        setObjectName(QStringLiteral("frmJVDbtWP"));
    }
};

}  // namespace accounts
