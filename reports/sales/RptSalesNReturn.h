#pragma once
// The sales and return report dialog: the period, all users or one, and one
// of eight summaries; Ok opens the sales and return window over it with
// those choices, each time a new one. The destination and print-mode
// options only tell the printer information: printing is done from the
// window.
#include <QVector>
#include <functional>

#include "reports/common/ReportDialogFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

namespace reports::sales {

class RptLVSales;

class RptSalesNReturn : public common::ReportDialogFrame {
    Q_OBJECT

  public:
    explicit RptSalesNReturn(QWidget* parent = nullptr);

    QDateEdit* DTPFr = nullptr;
    QDateEdit* DTPTo = nullptr;
    QCheckBox* chkAll = nullptr;
    QComboBox* cmbUName = nullptr;
    // The eight summaries in their order: OptSRDateWise, OptCCDateWise,
    // OptUWiseSR, OptUWiseCC, OptBillWiseSR, OptBillWiseCC, OptUWiseBillSR,
    // OptUWiseBillCC.
    QVector<QRadioButton*> summaries;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optTextMode = nullptr;
    QRadioButton* OptText66 = nullptr;
    QLabel* labPage = nullptr;
    QLabel* labPrnName = nullptr;
    QProgressBar* Pg = nullptr;

    // Shows the window Ok made; modal by default, replaced by tests.
    std::function<void(RptLVSales*)> showWindow;

    void cmdOk_Click();

  private:
    void FillUsers();
    void ShowPrinterInfo();
    void DestinationChanged();
};

}  // namespace reports::sales
