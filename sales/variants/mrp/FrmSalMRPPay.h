#pragma once
// The MRP billing screen: counter cash bills priced on MRP, with the
// customer's loyalty points in view, lines priced by scheme, tax mode and
// points, and products by popup, bar-code lot or search. Hold opens a
// further window for the next customer. What it reads and writes is in
// mrp_bill; the controls of a bill screen and the grid's keys are the
// counter design's (sales/counter/bill_screen_parts).

#include <QWidget>

#include "masters/products/search/frmCodeSel.h"
#include "sales/bill_store.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/variants/mrp/mrp_bill.h"
#include "sales/variants/mrp/mrp_checks.h"
#include "sales/variants/mrp/mrp_saved.h"

class QGroupBox;
class QKeyEvent;
class QLabel;

namespace sales::mrp {

class FrmSalMRPPay : public QWidget,
                     public BillScreenParts,
                     public products::search::CodeSelCaller {
    Q_OBJECT
  public:
    explicit FrmSalMRPPay(QWidget* parent = nullptr);
    ~FrmSalMRPPay() override;

    // ---- Working state ----
    qint32 lngTrnId = 0;
    bool blnNewBill = false;
    qint32 tmpSPDetId = 0;
    qint32 lngPartyActId = 0;
    bool blnAddingCust = false;
    const MrpSettings& settings() const { return settings_; }
    // The customer: the tag of TxtParty, 0 for none.
    qint32 customerId() const;
    // The bill as the screen holds it.
    const MrpBill& bill() const { return bill_; }

    // ---- Handlers ----
    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdHold_Click();
    void CmdPay_Click();
    void CmdCancelPay_Click();
    // The panel's two saves; F12 on the open panel is Save and Print.
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void SaveBill();
    // Saved bills: the number check, Search, the series' next and previous
    // bill, Delete.
    void TxtDocNo_Validate();
    void CmdSearch_Click();
    void stepBill(bool up);
    void CmdDelete_Click();
    void CmdPrint_Click();
    bool showSaved(qint32 spId);
    bool blnSavePrint = false;
    bool blnSaved = false;
    // The panel's figures from its boxes: balance or change, the tender box
    // open only while there is cash to take.
    void CalcPayment();
    // A card, cheque, gift voucher, points or other payment changed.
    void NonCashPay_Change();
    bool TxtTender_Validate();
    bool TxtAmtRet_Validate();
    // The cheque's bank: blank, an account of the bank group by name, or the
    // question to add it.
    bool CboBank_Validate();
    // The account master, not modal, on a new account of the name in
    // capitals in the bank group.
    void AddBankAccount(const QString& name);
    bool blnAddingBank = false;
    void cmdDistrib_Click();
    void TxtDocPrefix_Validate();
    bool TxtParty_Validate();
    bool CmbParty_Validate();
    void ShowPoints();
    // Opens the customer master with the name as its locked first name.
    void AddCustomer(const QString& name);
    // F12 and F2 of the screen.
    void functionKey(int key);
    // The row check of a line being left.
    bool CheckRowAmount(int row);
    // The product and unit lists over a cell: Enter takes the named product
    // or unit into the line; leaving without Enter takes it too (a product
    // only when Enter has not), or refuses a name of none.
    void cmbPrd_Enter();
    bool cmbPrd_Validate();
    void cmbUnit_Enter();
    bool cmbUnit_Validate();
    // Enter has taken the cell's value; leaving the editor takes it no more.
    bool blnCellDone = false;
    // Quantity, gross, the footer boxes, net, words, points and the amount
    // payable.
    void CalcTotals();

    // ---- Controls of its own ----
    QLabel* LblAddress = nullptr;
    QLabel* lblAmtTxtCaption = nullptr;
    QLabel* lblAmtTxt = nullptr;
    QPushButton* cmdDistrib = nullptr;
    QComboBox* CboTaxType = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* LblErlPnts = nullptr;
    QLabel* LblErnBill = nullptr;
    QLabel* LblTotPnts = nullptr;
    QGroupBox* FrPay = nullptr;
    QLineEdit* TxtCashPay = nullptr;
    QLineEdit* TxtCardPay = nullptr;
    QLineEdit* TxtChqPay = nullptr;
    QLineEdit* txtChqNo = nullptr;
    QComboBox* CboBank = nullptr;
    QLineEdit* TxtPayGV = nullptr;
    QLineEdit* TxtPayCLP = nullptr;
    QLineEdit* TxtRCNNo = nullptr;
    QLineEdit* TxtPayOth = nullptr;
    QLineEdit* TxtTender = nullptr;
    QLabel* LblTotPaid = nullptr;
    QLabel* LblNetPay = nullptr;
    QLabel* lblCarriedCaption = nullptr;
    QLabel* LblCarried = nullptr;
    QLabel* lblNetPayableCaption = nullptr;
    QLabel* LblNetPayable = nullptr;
    QLabel* lblBalanceCaption = nullptr;
    QLabel* lblAmtRetCaption = nullptr;
    QLineEdit* TxtAmtRet = nullptr;
    QPushButton* CmdCancelPay = nullptr;
    QPushButton* CmdPay = nullptr;
    QPushButton* CmdHold = nullptr;
    QPushButton* CmdUnhold = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // ---- CodeSelCaller ----
    QString txtGridText() const override;
    void setTmpSPDetId(qint32 cdId) override { tmpSPDetId = cdId; }

    // ---- BillGridHost ----
    bool gridLocked() const override;
    bool gridRowHasProduct(int row) const override;
    void DelGridRow(int row, int lastRow, int lastCol) override;
    void gridSearchProduct() override;
    void gridEnter() override;
    void gridTyped(QKeyEvent* key) override;
    void gridWorked() override {}
    void Fg_EnterCell(int row, int previousRow) override;
    void recalcTotals() override { CalcTotals(); }
    bool footerLeaveSkipped() const override { return leaving_; }

    void buildControls();
    void buildPaymentPanel();
    void connectPaymentPanel();
    // The panel's controls in the order Tab takes them.
    QList<QWidget*> panelOrder() const;
    void tabFrom(QWidget* from);
    bool panelArrowKey(QObject* watched, int key);
    void panelFocusIn(QObject* watched);
    void connectSave();
    void connectSaved();
    bool prefixKey(QObject* watched, int key);
    core::DocSeries series() const;
    void showHeader();
    void showFooterAndPayment();
    void showLines();
    // The bill and the panel's figures as the screen shows them.
    MrpBill billOnScreen();
    MrpSaveFigures figuresOnScreen() const;
    void focusRefusal(const MrpRefusal& refusal);
    // The panel's boxes as a payment.
    MrpPayment paymentOnPanel() const;
    bool paymentFiguresTaken();
    // The cash part of the net payable into the cash and tender boxes.
    void putCashPart(bool tenderAsPlainNumber);
    void layOut();
    void connectHandlers();
    void SetGridLayout();
    void FillCombos();
    void SetButtons();
    void LockForm(bool locked);
    void ClearForm();
    void unlockForEntry();
    void enterNewBill();
    void showCustomer(const MrpCustomer& c, bool byCode);

    // ---- Lines ----
    MrpPricing pricing() const;
    MrpLine lineAt(int row) const;
    void putLine(int row, const MrpLine& line);
    void addEmptyLastLine();
    void txtGrid_Enter();
    bool FindRetailCode();
    void ShowPrdPopup(QKeyEvent* key);
    void ShowTaxList();
    void CboTaxType_Enter();
    void moveAfterCommit(int col);
    void connectLists();
    // A list taking the focus drops down.
    void listGotFocus(QComboBox* list);
    // The named product into the current line: Enter's fill, or the fill of
    // a list left without Enter (the total keeping the line's tax value).
    void takeListProduct(const QString& text, const MrpListProduct& product, bool left);
    void productNotFound(const QString& text);
    void unitNotFound(const QString& text);
    void gridLeft();

    MrpSettings settings_;
    MrpBill bill_;
    MrpShownBill shown_;
    SeriesWalk walk_;
    bool leaving_ = false;
    // The name list's text as the screen showed the bill's customer (blank
    // for one the list does not hold): leaving the list with it changes
    // nothing.
    QString partyListText_;
};

void RegisterMrpScreens();

}  // namespace sales::mrp
