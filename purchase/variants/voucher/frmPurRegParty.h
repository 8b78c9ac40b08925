#pragma once
// "Purchase Register - Party": a period, a party by code and name (the list
// is not filled) and a destination.

#include "purchase/variants/voucher/PurRegisterDialog.h"

class QComboBox;
class QLineEdit;

namespace purchase::variants {

class frmPurRegParty : public PurRegisterDialog {
    Q_OBJECT
  public:
    explicit frmPurRegParty(QWidget* parent = nullptr);

    QLineEdit* txtActCd = nullptr;
    QComboBox* cboActName = nullptr;
};

}  // namespace purchase::variants
