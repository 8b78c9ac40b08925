#pragma once
// "Product Wise Stock Ledger Report": the stock ledger of product lots by
// their retail codes, of every product or of one, built into the year's
// TempTblLedg and handed to "RptRetlStkLedg.rpt". "&Ok" may be pressed any
// number of times, each build replacing the last; closing the window
// empties the table.

#include <QWidget>

#include "reports/stock/ui/file_destination.h"
#include "reports/stock/ui/product_pick.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class RptRetlStkLedg : public QWidget {
    Q_OBJECT

  public:
    explicit RptRetlStkLedg(QWidget* parent = nullptr);
    ~RptRetlStkLedg() override;

    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QComboBox* CmbSelected = nullptr;
    QLineEdit* txtSrNo = nullptr;
    QLineEdit* txtOtherNo = nullptr;
    QCheckBox* ChZeroStk = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    FileDestination destination;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* PrBar = nullptr;

    // Leaving the product list: false keeps the focus there.
    bool CmbSelected_Validate();
    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool IsValidEntInput();
    bool BuildEntLedger();

    ProductPick pick_;
};

}  // namespace reports::stock
