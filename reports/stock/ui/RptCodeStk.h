#pragma once
// "Product Wise Stock Report" (code and rate-wise stock): the company's
// retail codes with their rates and, by the list chosen, their opening
// quantities, written into TempTbl and handed to "RptRetlStkCode.rpt" or
// "RptRetlStk.rpt". Closing the window empties the table.

#include <QWidget>

#include "reports/stock/ui/file_destination.h"
#include "reports/stock/ui/product_pick.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class RptCodeStk : public QWidget {
    Q_OBJECT

  public:
    explicit RptCodeStk(QWidget* parent = nullptr);
    ~RptCodeStk() override;

    QDateEdit* DTPFrDt = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QComboBox* CmbSelected = nullptr;
    QLineEdit* txtSrNo = nullptr;
    QRadioButton* optShowLatestRec = nullptr;
    QRadioButton* optDiffRate1 = nullptr;
    QRadioButton* optDiffRate = nullptr;
    QRadioButton* optAllCodes = nullptr;
    QRadioButton* optStkCodes = nullptr;
    QRadioButton* optArPrd = nullptr;
    QRadioButton* optArCode = nullptr;
    FileDestination destination;
    QProgressBar* PrBar = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    // Leaving the product list: false keeps the focus there.
    bool CmbSelected_Validate();
    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool IsValidInput();
    qint32 ChosenProduct() const;

    ProductPick pick_;
};

}  // namespace reports::stock
