#pragma once
// The customer reports: one dialog made anew for each menu item, whose mode
// (intDecide) picks the report and whose kind is the one intDocId held
// when it was made. For counter cash bills it offers a sales
// account and a customer type; for every kind all customers or one typed
// by name. Ok checks the dates and hands the engine the mode's run.
#include <QVector>

#include "reports/sales/SalesReportDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace reports::sales {

class NameSelection;

class RptRetlCust : public SalesReportDialog {
    Q_OBJECT

  public:
    RptRetlCust(int intDecide, QWidget* parent = nullptr);

    int intDecide = 0;
    QLabel* lblAccount = nullptr;  // Label1(1)
    QComboBox* cmbActName = nullptr;
    QComboBox* cmbActGrp = nullptr;
    NameSelection* frCustomer = nullptr;
    QGroupBox* frOptions = nullptr;  // "Report options", always hidden
    QVector<QRadioButton*> options;  // optSum .. optCustSalRpt, by mode 3 to 9

    void cmdOk_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildLists();
    void buildOptions();
    void SetRptMode();
    void PopAccounts();

    // The kind of the menu item that made this window: each window keeps
    // its own, so windows opened side by side never run another's kind.
    qint16 docId_ = 0;
};

}  // namespace reports::sales
