#pragma once
// "Search Customer Data": the prescriptions of the prescription screen's
// customer (of every customer when it has none), by name and date; Select
// (or a double-click) hands the chosen one to the screen, Close hands none.

#include <QPointer>
#include <functional>

#include "sales/counter/search_list_dialog.h"

namespace sales::counter {

class FrmCNTOpti;

class frmSrchCustOpti : public SearchListDialog {
    Q_OBJECT
  public:
    explicit frmSrchCustOpti(QWidget* parent = nullptr);

    QPointer<FrmCNTOpti> frmParent;

    // Fills the list and runs modally (or hands the dialog to the installed
    // responder).
    void ShowModal();
    using Responder = std::function<void(frmSrchCustOpti&)>;
    static void setResponder(Responder responder);

    void Form_Load();
    void cmdSelect_Click() override;
    void cmdClose_Click() override;
};

}  // namespace sales::counter
