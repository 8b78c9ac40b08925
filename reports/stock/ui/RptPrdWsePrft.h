#pragma once
// "Product Wise Profit": for the groups ticked in the group tree and a
// period, every product's opening, purchases and sales with their signed
// values ("All Transactions"), or its sales against a unit cost by one of
// three bases ("Profit as per Sales"). "&Ok" writes one run into PrdPrft and
// shows it in the list window or through the template, and is then
// disabled; closing the window deletes its run.

#include <QWidget>

#include "reports/stock/product_profit.h"

class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class ProductTreePanel;

class RptPrdWsePrft : public QWidget {
    Q_OBJECT

  public:
    explicit RptPrdWsePrft(QWidget* parent = nullptr);
    ~RptPrdWsePrft() override;

    qint32 lSLID = 0;

    ProductTreePanel* panel = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSale = nullptr;
    QGroupBox* FrRate = nullptr;
    QRadioButton* OptPurRate = nullptr;
    QRadioButton* OptMstRate = nullptr;
    QRadioButton* OptRvsRate = nullptr;
    QGroupBox* FrDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QProgressBar* PrgBar1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    PrdPrftOptions Options() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    bool IsValidDates();
    void output();
};

}  // namespace reports::stock
