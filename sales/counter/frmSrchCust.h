#pragma once
// "Search Accounts": the contacts of every company by first name and code;
// Select (or a double-click) hands the chosen contact to the customer master,
// Close hands it none.

#include <QDialog>
#include <QPointer>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace sales::counter {

class FrmCNTMst;

class frmSrchCust : public QDialog {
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
    void cmdSelect_Click();
    void cmdClose_Click();

    QTreeWidget* lvS = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace sales::counter
