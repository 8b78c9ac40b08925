#pragma once
// The material received note (DocId 9): goods received from a party come
// into stock before their bill.

#include "purchase/documents/PurDocScreen.h"

namespace purchase::documents {

class frmGRN : public PurDocScreen {
    Q_OBJECT
  public:
    explicit frmGRN(QWidget* parent = nullptr) : PurDocScreen(GrnProfile(), parent) {}
};

}  // namespace purchase::documents
