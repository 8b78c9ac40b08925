#pragma once
// "Bill Wise Profit Report": the counter bills of a period in short or with
// their lines, through one of two templates that value each line; the window
// computes nothing and writes no work table.

#include <QWidget>

#include "reports/stock/ui/file_destination.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class RptBillWseProfit : public QWidget {
    Q_OBJECT

  public:
    explicit RptBillWseProfit(QWidget* parent = nullptr);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QRadioButton* OptDetail = nullptr;
    QRadioButton* OptShort = nullptr;
    FileDestination destination;
    QLabel* lblFilename = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();

  private:
    void buildControls();
};

}  // namespace reports::stock
