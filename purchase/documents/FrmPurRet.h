#pragma once
// The purchase return (DocId 12): goods sent back to a supplier leave stock
// and the supplier is debited with the net.

#include "purchase/documents/PurDocScreen.h"

namespace purchase::documents {

class FrmPurRet : public PurDocScreen {
    Q_OBJECT
  public:
    explicit FrmPurRet(QWidget* parent = nullptr) : PurDocScreen(ReturnProfile(), parent) {}
};

}  // namespace purchase::documents
