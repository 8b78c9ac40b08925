#pragma once
// The purchase order print dialog ("DateWise PO Report") the explorer's
// "&Print" opens: the orders of a period, or the one order designated in
// lngCurTrnId whatever the dates, through the order templates
// ("RptGenPO.rpt" in Window Mode, else "RptGenPOT.rpt"); on the printer in
// Text Mode the designated order as the 6X6 text print.

#include "purchase/documents/PoReportDialog.h"

namespace purchase::documents {

class RptPOAll : public PoReportDialog {
    Q_OBJECT

  public:
    explicit RptPOAll(QWidget* parent = nullptr);

    void cmdOk_Click() override;

  private:
    void printText(qint32 trnId);
};

}  // namespace purchase::documents
