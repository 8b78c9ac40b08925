#pragma once
// The salesman incentive reports, always to a preview: RptSManRpt prints
// the incentives the counter recorded ("Report 1") or those computed from
// the dated product rates ("Report 2"), of all salesmen or one;
// RptSManPrdIncenRpt the product-wise incentive of one salesman.
#include "reports/sales/SalesReportDialog.h"

class QComboBox;
class QProgressBar;

namespace reports::sales {

class RptSManRpt : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSManRpt(QWidget* parent = nullptr);

    QRadioButton* optRpt1 = nullptr;
    QRadioButton* optRpt2 = nullptr;
    QRadioButton* OptAllSM = nullptr;
    QRadioButton* optSelSM = nullptr;
    QComboBox* cmbSalMan = nullptr;
    QProgressBar* PrgBar = nullptr;  // "Report 2"'s lines written; hidden when idle

    void cmdOk_Click();

  private:
    void buildReports();
    void buildSalesmen();
    qint32 chosenSalesman() const;
};

class RptSManPrdIncenRpt : public SalesReportDialog {
    Q_OBJECT

  public:
    explicit RptSManPrdIncenRpt(QWidget* parent = nullptr);

    QComboBox* cmbSalMan = nullptr;

    void cmdOk_Click();
};

// The salesmen's combo box, filled (after an empty entry when asked) with
// their ids as item data.
QComboBox* SalesmanCombo(QWidget* parent, bool emptyFirst);

}  // namespace reports::sales
