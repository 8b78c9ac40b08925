#pragma once
// "Search Account Group": the company's account groups by name, for the
// group master.

#include "masters/accounts/SearchListDialog.h"

namespace account_masters {

class frmSrchActGrp : public SearchListDialog {
    Q_OBJECT
  public:
    explicit frmSrchActGrp(const SearchOpener& opener, QWidget* parent = nullptr);
};

}  // namespace account_masters
