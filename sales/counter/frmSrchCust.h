#pragma once
// "Search Accounts": the contacts of every company by first name and code;
// Select (or a double-click) hands the chosen contact to the customer master,
// Close hands it none.

#include <QPointer>
#include <functional>

#include "sales/counter/search_list_dialog.h"

namespace sales::counter {

class FrmCNTMst;

class frmSrchCust : public SearchListDialog {
    Q_OBJECT
  public:
    explicit frmSrchCust(QWidget* parent = nullptr);

    QPointer<FrmCNTMst> frmParent;

    // Fills the list and runs modally (or hands the dialog to the installed
    // responder).
    void ShowModal();
    using Responder = std::function<void(frmSrchCust&)>;
    static void setResponder(Responder responder);

    void Form_Load();
    void cmdSelect_Click() override;
    void cmdClose_Click() override;
};

}  // namespace sales::counter
