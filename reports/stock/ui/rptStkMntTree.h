#pragma once
// "Stock Movement Report": for the ticked sub groups of the product tree,
// each product's stock at the start of the period, its receipts and issues
// by the chosen kinds of documents, its stock at the end, a rate on a chosen
// basis and its sales. "&Ok" writes the run into StkMnt in place of the
// window's last one and shows it in a list window or through a template;
// closing the window deletes its run.

#include <QWidget>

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void loadDefaults();
    void stockFilterChosen();
    bool datesAreValid();
    void showOnScreen();
    void sendToTemplate();
};

}  // namespace reports::stock
