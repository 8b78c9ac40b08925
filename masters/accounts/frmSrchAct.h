#pragma once
// "Search Accounts": the company's accounts (none of group 0) by name, for
// the account masters.

#include "masters/accounts/SearchListDialog.h"

namespace account_masters {

class frmSrchAct : public SearchListDialog {
    Q_OBJECT
  public:
    explicit frmSrchAct(const SearchOpener& opener, QWidget* parent = nullptr);
};

}  // namespace account_masters
