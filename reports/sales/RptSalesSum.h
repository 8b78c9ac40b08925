#pragma once
// The user-wise sales report: the counter cash bills and credit invoices of
// a period, of all users or one, in the detail, summary, combined or
// date-wise layout, to the screen, the printer or a file.
#include "reports/sales/SalesReportDialog.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace reports::sales {

class RptSalesSum : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSalesSum(QWidget* parent = nullptr);

    QRadioButton* optAllUsers = nullptr;
    QRadioButton* optSelUser = nullptr;
    QComboBox* cmbUser = nullptr;
    QRadioButton* OptDet = nullptr;
    QRadioButton* optSum = nullptr;
    QRadioButton* optComb = nullptr;
    QRadioButton* optDateWise = nullptr;

    void cmdOk_Click();

  private:
    void buildUsers();
    void buildLayouts();
    bool ValidForm();
};

}  // namespace reports::sales
