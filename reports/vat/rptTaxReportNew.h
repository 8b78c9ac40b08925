#pragma once
// The VAT computation dialog: the period, the report kind, the standard or
// custom layout with its tax type and percentage, and the destination. Its
// OK hands a run request to whoever shows the results; Customize opens the
// column chooser.

#include <QDate>
#include <QString>
#include <QWidget>

#include "reports/vat/bill_selection.h"
#include "reports/vat/tax_sheet.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::vat {

// What OK asks for: the result window or spreadsheet of one run.
struct VatRunRequest {
    QDate FrDate;
    QDate ToDate;
    int intOptType = 1;
    bool custom = false;
    bool spreadsheet = false;
    int intDecideSrc = 1;
    int intDecideCol = 1;  // 0 for the excise layout
    QString strTaxType;
    double dblTaxPer = -1;
    // The tax type and percentage boxes as typed (the custom heading).
    QString taxTypeText;
    QString taxPerText;
};

class rptTaxReportNew : public QWidget {
    Q_OBJECT

  public:
    explicit rptTaxReportNew(QWidget* parent = nullptr);

    QLabel* Label1_0 = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QGroupBox* frame1 = nullptr;
    QRadioButton* otpSales = nullptr;
    QRadioButton* optPurchase = nullptr;
    QRadioButton* optSalesR = nullptr;
    QRadioButton* optPurchaseR = nullptr;
    QRadioButton* optCashMemo = nullptr;
    QRadioButton* optPurMnuf = nullptr;
    QRadioButton* optSalMnuf = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optStd = nullptr;
    QRadioButton* optCustom = nullptr;
    QLabel* lblTaxType = nullptr;
    QLabel* lblTaxPer = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QLineEdit* txtTaxPer = nullptr;
    QGroupBox* frDest = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* OptXls = nullptr;
    QGroupBox* frPrMode = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optText = nullptr;
    QLabel* Label1_1 = nullptr;
    QPushButton* cmdColOpt = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* Pg = nullptr;

    int intOptType = 1;
    QString strTaxType;
    double dblTaxPer = -1;
    int intTaxPick = 0;
    int intTaxPos = 0;
    // The current line's tax-type code of the spreadsheet outputs.
    QString strCurTaxType;

    void cmdOk_Click();
    void cmdColOpt_Click();
    // The A4 print of the dialog's period and kind in the chosen print mode
    // (text or window). No control of the dialog starts it.
    void PrintTaxA4();
    // The report kind of the selected option (1 to 7).
    int SelectedKind() const;
    // The selection of the spreadsheet outputs: the dialog's period and kind,
    // with the percentage filter while "Custom" is chosen and its box holds
    // a text.
    BillSelection GetQrySelection() const;
    const VatRunRequest& lastRequest() const { return lastRequest_; }
    // What a spreadsheet output of the request reads from the dialog.
    SheetRequest SheetRequestOf(const VatRunRequest& request) const;

  signals:
    // A run asked for by OK; the result windows and spreadsheets start on it.
    void runRequested(const reports::vat::VatRunRequest& request);

  private:
    void BuildControls();
    void BuildKinds();
    void BuildTaxOptions();
    void BuildDestination();
    void LayOut();
    void Form_Load();
    void SetTaxControlsEnabled(bool enabled);

    VatRunRequest lastRequest_;
};

}  // namespace reports::vat
