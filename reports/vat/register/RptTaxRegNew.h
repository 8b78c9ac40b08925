#pragma once
// The tax register window: the sales or purchase documents of a period
// through the register templates, bill-wise or product-wise, on screen, on
// the printer or into a text file, optionally after the reverse tax lookup.
// Its opener sets intTaxRegKind and the captions and calls SalOrPur; the
// window holds its controls, keys and boxes, the formula and the lookup are
// plain modules beside it.
#include <QString>
#include <QWidget>

#include "reports/vat/register/tax_register_formula.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::vat::reg {

class RptTaxRegNew : public QWidget {
    Q_OBJECT

  public:
    explicit RptTaxRegNew(QWidget* parent = nullptr);

    // The side (1 sales, 2 purchase) with its account list and options, and
    // the "Report option" frame shown for ShowOrHid 1.
    Q_INVOKABLE void SalOrPur(int Indicator, int ShowOrHid);

    QGroupBox* Frame1 = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* optSal = nullptr;
    QRadioButton* optCashMem = nullptr;
    QRadioButton* optSalNCM = nullptr;
    QRadioButton* optSalRet = nullptr;
    QComboBox* CmbActSal = nullptr;
    QComboBox* CmbActPur = nullptr;
    QComboBox* cmbParty = nullptr;
    QComboBox* CboTax = nullptr;
    QLineEdit* txtTax = nullptr;
    QCheckBox* chkRev = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optPrd = nullptr;
    QRadioButton* optNoPrd = nullptr;
    QGroupBox* frOPut = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QLabel* lblFilename = nullptr;
    QLineEdit* TxtFilename = nullptr;
    QProgressBar* pg = nullptr;
    QLabel* pic = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblRpt = nullptr;

    int intSalPur = 0;
    int intTaxPick = 0;
    qint32 lngTempId = 0;
    qint32 lngSelActId = 0;
    QString strSelActName;
    QString strTaxCode;
    QString strSelFormula;

  public slots:
    void cmdOk_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildOptions();
    void BuildLists();
    void BuildOutput();
    void LayOut();
    void Form_Load();
    void FillAccountLists();
    QComboBox* VisibleAccountList() const;
    void LookUpAccount();
    RegOption ChosenOption() const;
    RegisterChoice Choice() const;
    bool CheckDates();
    // The reverse tax lookup; false when the user declined it.
    bool CalcRevTax();
    bool RunRegister();
};

}  // namespace reports::vat::reg
