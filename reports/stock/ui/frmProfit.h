#pragma once
// "Profit": for one retail code, the purchase it came from and every
// counter cash bill that sold it, with their net rates and the profit per
// unit of each sale. The code is worked when its box is left or Enter is
// pressed in it; "&Cancel" closes the window without working it.

#include <QWidget>

#include "reports/stock/retail_code_profit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace reports::stock {

class frmProfit : public QWidget {
    Q_OBJECT

  public:
    explicit frmProfit(QWidget* parent = nullptr);

    QLineEdit* txtRetlCode = nullptr;
    QLabel* lblPrdName = nullptr;
    QGroupBox* frPurchase = nullptr;
    QLabel* lblPDocNo = nullptr;
    QLabel* lblPDocDate = nullptr;
    QLabel* lblPParty = nullptr;
    QLabel* lblPRate = nullptr;
    QLabel* lblPMRP = nullptr;
    QLabel* lblPRRate = nullptr;
    QGroupBox* frSales = nullptr;
    platform::FlexGrid* fgSales = nullptr;
    QLabel* lblProfit = nullptr;
    QPushButton* CmdCancel = nullptr;

    void txtRetlCode_Validate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void clearFigures();
    void showPurchase(const RetailPurchase& purchase);
    void showSales(const RetailCodeProfit& profit);

    bool closing_ = false;
};

}  // namespace reports::stock
