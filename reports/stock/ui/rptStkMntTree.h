#pragma once
// "Stock Movement Report": for the ticked sub groups of the product tree,
// each product's stock at the start of the period, its receipts and issues
// by the chosen kinds of documents, its stock at the end, a rate on a chosen
// basis and its sales. "&Ok" writes the run into StkMnt in place of the
// window's last one and shows it in a list window or through a template;
// closing the window deletes its run.
//
// With intDecideScrn 1 before it is first shown, the window is the
// "Stock Valuation Report": the movement of each retail code and rate of the
// products (StkBarCodeMov), with the columns of "Customize Columns", shown in
// the list window or printed in window or text mode.

#include <QWidget>

#include "reports/stock/barcode_movement.h"
#include "reports/stock/stock_movement.h"

class QCheckBox;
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

class rptStkMntTree : public QWidget {
    Q_OBJECT

  public:
    explicit rptStkMntTree(QWidget* parent = nullptr);
    ~rptStkMntTree() override;

    qint32 lngStkMntId = 0;
    qint16 intDecideScrn = 0;
    qint32 lngStkBrId = 0;  // the last bar-code run

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    ProductTreePanel* panel = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptSimple = nullptr;
    QRadioButton* OptDetail = nullptr;
    QCheckBox* chkGrpOnParts = nullptr;
    QCheckBox* ChkSalQty = nullptr;
    QPushButton* CmdTransOpt = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptNonMov = nullptr;
    QRadioButton* OptMov = nullptr;
    QRadioButton* optStk[4] = {};
    QComboBox* CboComp = nullptr;
    QLineEdit* TxtQty = nullptr;
    QCheckBox* chRate = nullptr;
    QGroupBox* FrVal = nullptr;
    QRadioButton* OptVal[6] = {};
    QGroupBox* FrDest = nullptr;
    QRadioButton* OptDest[3] = {};
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optWindow = nullptr;
    QRadioButton* OptText = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* PrgBar = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblInfo = nullptr;

    void cmdOk_Click();
    void CmdTransOpt_Click();
    // The window's options as a run takes them.
    StkMntOptions Options() const;
    BarCodeMovOptions BarCodeOptions() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void loadDefaults();
    void stockFilterChosen();
    bool datesAreValid();
    void showOnScreen();
    void sendToTemplate();
    bool barCodeMode() const { return intDecideScrn == 1; }
    // The bar-code mode (rptStkMntTree_barcode.cpp).
    void showBarCodeLayout();
    void barCodeDestinationChosen();
    void barCodeOk();
    void showBarCodeList();
    bool layoutShown_ = false;
};

}  // namespace reports::stock
