#pragma once
// "Stock Position Report": for the products of the sub groups ticked in the
// product tree (of one supplier when a source is chosen), the stock on a
// date against each product's minimum and maximum level, kept by one of six
// filters. "&Ok" writes one run into StkPos and shows it in the list window
// or through the template, and is then disabled; closing the window deletes
// its run. The caption "1" of lblDef is the automatic minimum-stock mode,
// which keeps the products at or below their minimum and closes the window
// after the report.

#include <QWidget>

#include "reports/stock/stock_position.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class ProductTreePanel;

class RptStkPosTree : public QWidget {
    Q_OBJECT

  public:
    explicit RptStkPosTree(QWidget* parent = nullptr);
    ~RptStkPosTree() override;

    qint32 lngStkPosId = 0;

    QDateEdit* dtpDate = nullptr;
    ProductTreePanel* panel = nullptr;
    QGroupBox* FrStk = nullptr;
    QRadioButton* optStk[6] = {};
    QComboBox* CboComp = nullptr;
    QLineEdit* TxtQty = nullptr;
    QGroupBox* FrDest = nullptr;
    QRadioButton* OptDest[3] = {};
    QLineEdit* txtFileName = nullptr;
    QProgressBar* PrgBar = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblDef = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdOk_Click();
    StkPosOptions Options() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void loadDefaults();
    void stockFilterChosen();
    bool automatic() const;
    void sendToTemplate();
};

}  // namespace reports::stock
