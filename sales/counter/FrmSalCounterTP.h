#pragma once
// The counter billing window: one window class for six point-of-sale
// documents (cash bill, credit invoice, counter sales return, delivery
// challan, stock transfer out, stock shortage), chosen by intDecide when it is
// made. Several may be open side by side. It holds one bill document that its
// line grid shows; the SQL it needs lives in the sales library.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "sales/bill_display.h"
#include "sales/bill_document.h"
#include "sales/bill_party.h"
#include "sales/bill_save.h"
#include "sales/bill_store.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/counter/customer_master_parent.h"
#include "sales/counter/frmPayMode.h"
#include "sales/counter_settings.h"
#include "sales/pack_rows.h"
#include "sales/product_fill.h"
#include "sales/return_opener.h"

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class GridComboEditor;
}  // namespace platform

namespace sales {
struct CustomerRow;
}  // namespace sales

namespace sales::counter {

class FrmSalCounterTP : public QWidget,
                        public BillScreenParts,
                        public PayModeCaller,
                        public sales::ReturnOpener,
                        public sales::CustomerMasterParent {
    Q_OBJECT
  public:
    // Made for a mode; the opener sets its caption afterwards.
    explicit FrmSalCounterTP(int intDecide, QWidget* parent = nullptr);
    ~FrmSalCounterTP() override;

    // ---- The window's contract with other windows ----
    int intDecide = 0;
    bool blnNew = false;
    bool blnEdit = false;
    bool blnDisplayed = false;
    qint32 lngTrnId = 0;
    qint32 lngCNTId = 0;
    qint16 intNewCust = 0;
    QString strNewCust;
    qint32 lngActIdPub = 0;
    bool bPayOk = false;
    qint32 lngRFSId = 0;
    bool IsVisitedChild = false;
    qint32 lngPubOptiId = 0;
    qint32 tmpSPDetId = 0;
    double lngTotQty1Pub = 0, lngTotQty2Pub = 0;
    qint16 intPubPrnMod = 0;
    QString strPubFrmtId = QStringLiteral("0");
    qint16 intPubNoCopies = 0;
    qint16 intPubCopyType = 0;
    qint64 curMdlDefM1IdT = 0, curMdlDefM2IdT = 0;
    qint32 lngFile1IdT = 0, lngSF1IdT = 0;

    // The document kind of the mode, this window's number in the pack rows,
    // the settings read at load and the bill on the screen.
    qint16 intCurDocId() const { return intCurDocId_; }
    qint16 intTempLanId() const { return intTempLanId_; }
    const CounterSettings& settings() const { return settings_; }
    const BillDocument& document() const { return doc_; }

    // ---- Handlers ----
    void Form_Activate();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdSearch_Click();
    void cmdNewBill_Click();
    void cmdEditPreBill_Click();
    void cmdPrintPreBill_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void DTPDate_Validate();
    void txtRmk_Validate();
    // The new-bill set-up.
    void SetDefault();
    // Totals, bill-level boxes, net, rounded net and change, from the grid and
    // the boxes by the box being typed in.
    void CalTotal();
    // A line was added, changed or removed: every value follows its rate.
    void LineChanged();
    // Party, account and salesman (their own file).
    bool CmbParty_Validate();
    bool TxtParty_Validate();
    void cmbAct_Validate();
    void cmdNewAct_Click();
    bool txtSalCode_Validate();
    bool cmbSalMan_Validate();
    // Removes a grid line with its pack rows; the lines below move up.
    void DelGridRow(int row, int lastRow, int lastCol) override;
    // The box being typed in (a box code, or a line changed, or a shown bill).
    int intEditBox() const { return footer_.editBox; }

    // ---- Sales return ----
    // Opens the return window for the goods the customer brings back.
    void cmdSReturn_Click();
    // The Sales Return button: offered on the cash bill and the credit
    // invoice (not in the sales-voucher layout), enabled on a new or edited
    // bill, disabled on a shown one.
    void SetReturnButton();
    QString returnPrefix() const override;
    qint32 returnScratchId() const override;
    void setReturnedGoods(qint32 rfsId, const QString& amount) override;
    void clearReturnedGoods() override;
    // labDiff and labDiffName from the bill's rounded net less the goods
    // handed back, as they stand now.
    void ShowReturnDiff();
    // The return's labels as every save leaves them for the next bill.
    void ClearReturnLabels();
    void setReturnCustomer(qint32 cntId) override;
    qint16 newCustomerAdded() const override;
    QString newCustomerName() const override;
    void showCustomerMaster(const QString& name) override;
    void connectReturn();
    // ---- customer ----
    // The customer master from the New button and from a name typed, the
    // prescription of the bill's customer, and the export of a transfer.
    void cmdNewCust_Click();
    // Opens the customer master with the name as its locked first name;
    // true when a customer was saved there.
    bool AddCnt(const QString& name);
    // Whether a customer of that whole name exists or was just added (sets
    // lngCNTId).
    bool FoundInCust(const QString& name);
    void takeNewCustomer();
    void customerSaved(qint32 cntId, const QString& name) override;
    void cmdOptiInfo_Click();
    void cmdExport_Click();
    // Writes the grid's lines into strTfrFile; false after a failure.
    bool ExportTfr();
    void connectCustomer();
    QString strTfrFile;

    // ---- Controls of its own (the shared ones are BillScreenParts') ----
    // document
    QLabel* lblDoc = nullptr;
    // account
    QLabel* lblActName = nullptr;
    QComboBox* cmbAct = nullptr;
    QPushButton* cmdNewAct = nullptr;
    QLineEdit* txtActname = nullptr;
    QLabel* lblAct = nullptr;
    // terms
    QLabel* lblDueDays = nullptr;
    QLineEdit* txtDueDays = nullptr;
    QLabel* lblDueDate = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLabel* lblDocName = nullptr;
    QLineEdit* txtDocName = nullptr;
    QLabel* lblDelDate = nullptr;
    QDateEdit* DTPDelivary = nullptr;
    QPushButton* cmdOptiInfo = nullptr;
    // trade-document fields
    QLabel* lblDCNo = nullptr;
    QLineEdit* txtNewDocNo = nullptr;
    QLabel* lblDCDate = nullptr;
    QDateEdit* DTPDocDate = nullptr;
    QLabel* lblPONo = nullptr;
    QLineEdit* txtPONo = nullptr;
    QLabel* lblPODate = nullptr;
    QDateEdit* DTPPODate = nullptr;
    QLabel* lblDisthrgh = nullptr;
    QLineEdit* txtDisThrgh = nullptr;
    QLabel* lblDisDocNo = nullptr;
    QLineEdit* txtDisDocNo = nullptr;
    QLabel* lblDisDocDate = nullptr;
    QDateEdit* DTPDisDocDate = nullptr;
    // bar-code strip
    QLabel* lblPrdNameCaption = nullptr;
    QLabel* lblQuantity = nullptr;
    QLabel* lblMRPCaption = nullptr;
    QLabel* lblRateCaption = nullptr;
    QLabel* LabTemp = nullptr;
    // totals
    QLabel* lblSaleAmount = nullptr;
    // customer's return and saving
    QLabel* lblCustSav0 = nullptr;
    QLabel* labReturn = nullptr;
    QLabel* lblCustSav8 = nullptr;
    QLabel* labDiffName = nullptr;
    QLabel* labDiff = nullptr;
    // buttons
    QPushButton* cmdEditPreBill = nullptr;
    QPushButton* cmdPrintPreBill = nullptr;

    // ---- Printing, display, search, edit and delete ----
    void CmdPrint_Click();
    void CmdDelete_Click();
    // Save, Print, Next after the save: prints the saved bill in the
    // company's format and clears the window for the next bill. The save
    // calls it once it has saved.
    void printSavedBill(qint32 spId);
    // Save, Print, Next on a bill that is neither new nor being changed: the
    // display-mode message; true when it was refused.
    bool refuseSaveAndPrint();
    void CmdsavePrint_Click();
    // Shows the saved bill with that id locked, or starts a new bill when
    // there is none.
    void DispDoc(qint32 spId);
    // The bill a drill-down asked for at load (lngShowTrnId).
    void DispShowTrn();
    QString strPrnFrmtId;
    bool blnPrnDlgUsed = false;
    qint32 lngFile1Id = 0, lngSF1Id = 0;
    qint64 curMdlDefM1Id = 0, curMdlDefM2Id = 0;
    qint32 intLinkId = 0;
    qint32 lngPartyActId = 0;

  private:
    void connectPrintEdit();
    void CmdsavePrint_Key();
    bool AskPrnOpt(bool printButton);
    void printByFormat(bool saveNext);
    bool PrintBill99();
    void printTemplate(const QString& name);
    void logPrinted();
    void DispBillHead();
    void enableShownBill();
    void rereadDocNumber();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Building
    void buildControls();
    void buildDocumentArea();
    void buildPartyArea();
    void buildTermsArea();
    void buildTradeArea();
    void buildBarCodeStrip();
    void buildGrid();
    void buildTotals();
    void buildPayment();
    void buildButtons();
    void connectHandlers();

    // Load and its steps
    void Form_Load();
    void GetSettings();
    void DesignTable();
    void SetScrMode();
    void SetTfrLayout();
    void ApplyAccountSwitch();
    void PopCombo();
    void PopCustCombo();
    void PopActCombo();
    void ShowLastBill();
    void SetVoucherLayout();
    void Form_Unload();

    // New bill and numbering
    void showNextDocNo();
    void putMyProductLine();
    void hideByDocId();
    void DispDocByNo();
    void showSavedBill(qint32 spId);
    void walk(bool up);
    void closeBrowse();
    // The document's lines into the grid; a saved bill's (saved) with the bar
    // following them.
    void showDocument(bool saved = false);
    bool handleFunctionKey(QKeyEvent* key);
    void dueDaysChanged();
    void dueDateChanged();
    void closeWindow();
    bool validationSkipped() const;

    // The footer's hooks (their own file).
    void recalcTotals() override { CalTotal(); }
    bool footerLeaveSkipped() const override { return validationSkipped(); }
    bool footerValueAccepted(int box) override;
    void connectParty();
    // The line grid's keys and the steps they take (the grid file).
    static const BillGridRules kGridRules;
    bool gridLocked() const override;
    bool gridRowHasProduct(int row) const override;
    void gridEnter() override;
    void gridTyped(QKeyEvent* key) override;
    void gridWorked() override;
    bool gridOwnKey(QKeyEvent* key, bool run) override;
    void Fg_EnterCell(int row, int previousRow) override;
    void openPackDialog();
    void chooseCustomer(qint32 cntId);
    void showCustomer(const CustomerRow& customer);
    void showPartyAccount();
    void takeCustomer(const CustomerRow& customer, const QString& name);
    void passPartyCode();
    bool checkTyped(QLineEdit* edit, QWidget* box, bool (FrmSalCounterTP::*check)());
    bool typedPartyTaken();
    void takeAccount(qint32 actId);
    void showAccountInBox(qint32 actId);
    void restoreWalkIn();
    // The bill's party and its starts: a new bill's walk-in, a saved bill's.
    void startNewParty();
    void showSavedParty(const SavedBillHead& head);

    QHBoxLayout* salesmanLowRow_ = nullptr;
    // The salesman row stands under the lines (and follows them in tab order).
    bool salesmanBelowLines_ = false;
    qint16 intCurDocId_ = 0;
    qint16 intTempLanId_ = 0;
    CounterSettings settings_;
    BillDocument doc_;
    // Who the bill is for: what the party boxes show and the save posts.
    BillParty party_;
    // The bills the arrows walk (rsBrowse) and where the walk stands.
    QList<BillRef> rsBrowse_;
    bool blnBrowseOpen_ = false;
    int browseIndex_ = 0;
    // The last bill found at load.
    QString strLastPref_;
    qint64 lngLastNo_ = 0;
    qint32 lngLastSPId_ = 0;
    bool blnPrnPrev_ = false;
    double dblOldNet_ = 0;
    bool blnNoActivate_ = false;
    qint32 lngMyPrdId_ = 0;
    QDate dtDocDate_;
    qint16 intNewTempId_ = 1;
    bool syncingDue_ = false;
    bool unloaded_ = false;
    // A salesman or customer code was accepted: the salesman combo passes
    // the focus on.
    bool blnSkipSalMan_ = false;

    // ---- save ----
  public:
    // The payment step (cash bills), the save in one transaction and the
    // goods-returned posting; true once the bill is committed. Save, Print,
    // Next calls it before printing.
    bool saveBill();
    // A saved bill is on the screen and not under Edit: no save key saves it.
    bool shownNotEdited() const;
    void CmdSave_Click();
    void CmdSaveNext_Click();
    PayModeControls payModeControls() override;
    bool blnSaved = false;
    double dblRoundUp = 0;
    QString strPackedAct;

  private:
    void connectSave();
    bool askPayMode();
    bool returnCustomerFound();
    void startNextBill();
    void SaveBill();
    bool billChecked();
    BillToSave billOnScreen() const;
    void showSaved(const SaveOutcome& outcome);
    // ---- scan ----
  public:
    // The check of a typed value for its grid column before the cell takes
    // it; true when accepted (and for columns without a check).
    bool ChkGridCell(int col);
    // A code typed or scanned into the code column: fills a line from its
    // batch or adds one to the earlier line that holds it.
    bool ChkBarCode();
    // Fills the current line for the product lngPrdId (chosen by name).
    void DispPrdInfo();
    qint32 lngPrdId = 0;
    bool blnCommitted = false;
    bool blnSkipEntry = false;

  private:
    void connectScan();
    void txtGrid_Enter();
    void moveAfterEntry(int col);
    int entryRow() const;
    bool ChkQty();
    bool takeQty(int row, double qty);
    bool lineWithQty(int row, double qty, BillLine* line);
    void putQtyLine(int row, const BillLine& line);
    bool packsFit(int row, const QList<PackRow>& rows, std::optional<BillLine>* line);
    bool ChkMRP();
    bool ChkRate();
    bool ChkDiscRate();
    bool ChkDiscVal();
    bool ChkTaxRate();
    bool ChkTaxVal();
    bool ChkSalMan();
    bool ChkAmount();
    bool addOneToScanned(int matched, int row);
    int earlierLineOfCode(int row, const QString& code) const;
    bool chooseBatch(const QString& code, CodeBatch* batch);
    bool checksStock() const;
    bool stockAllows(double qty, double stock, const QString& title);
    BillLine gridLine(int row) const;
    void putGridLine(int row, const BillLine& line);
    bool lineFits(int row, const BillLine& line);
    LineRequest lineRequest() const;
    int rateType() const;
    void showLastItem(int row);
    void warnRateAboveMRP(int row);
    void keepEmptyLastLine();
    void GetInfoFromSetting();
    void cmbPrd_Enter();
    bool cmbPrd_Validate();
    void cmbPrd_GotFocus();
    bool ChkPrdStock();
    bool addNamedProduct(const QString& name);
    void closeProductEditor();
    bool closingPrd_ = false;
    bool refocusPrd_ = false;
    // ---- grid keys ----
    void connectKeys();
    void setLineCell(int row, int col, const QString& text);
    void gridSearchProduct() override;
    bool ratePasswordGiven();
    bool writeTaxType();
    void cmbPrdTax_Enter();
    void cmbPrdTax_Validate();
    void cmbComm_GotFocus();
    void cmbComm_Enter();
    bool cmbComm_Validate();
    void comboGotFocus(QComboBox* combo, Qt::FocusReason reason);
    bool droppingDown_ = false;
};

}  // namespace sales::counter
