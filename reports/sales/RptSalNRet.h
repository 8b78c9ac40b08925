#pragma once
// The sales and return report by salesman: the counter cash bills and
// returns of a period, all together (mode 1) or under each salesman or the
// one typed (mode 2). No menu opens it; its caller sets the mode.
#include "reports/sales/SalesReportDialog.h"

namespace reports::sales {

class NameSelection;

class RptSalNRet : public SalesReportDialog {
    Q_OBJECT

  public:
    RptSalNRet(int intDecide, QWidget* parent = nullptr);

    int intDecide = 0;
    NameSelection* frSalesMan = nullptr;  // "Sales Man"

    void cmdOk_Click();
};

}  // namespace reports::sales
