#pragma once
// The frame of the four retail bill screens (the counter cash bill, the
// counter bill with a payment choice, the counter credit invoice and the
// counter sales return): the identity row with its numbering, the header
// with the customer or party and the salesman, the line grid with its
// editors, the footer of charges and totals, and the command buttons with
// the screen's states. Each screen is a thin subclass naming its kind; what
// differs between them stands in retail_kinds.h.
//
// The bill is one trade document (sales/trade/trade_document.h): the grid
// shows its lines, the footer its boxes and totals. The save and the shown
// bill are filled in by the modules that write and read saved bills: they
// install saveBill and showBill.

#include <QWidget>
#include <functional>

#include "core/ui/typed_check.h"
#include "sales/bill_store.h"
#include "sales/trade/trade_document.h"
#include "sales/variants/retail/retail_kinds.h"
#include "sales/variants/retail/retail_lines.h"
#include "sales/variants/retail/retail_save.h"
#include "sales/variants/retail/retail_totals.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace sales::retail {

struct RetailPrintView;
struct RetailSavedBill;

class RetailBillScreen : public QWidget {
    Q_OBJECT
  public:
    enum class State { Ready, New, Viewing, Editing };

    explicit RetailBillScreen(RetailKind kind, QWidget* parent = nullptr);
    ~RetailBillScreen() override;

    // Public members of the print and save modules.
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;
    // The ids of the saved bill shown (its stock, posting and link rows):
    // the display fills them and an edit's save rewrites those rows.
    trade::TradeLinks savedLinks;

    const RetailProfile& retail() const { return *profile_; }
    trade::TradeDocument& document() { return doc_; }
    const RetailTotals& totals() const { return totals_; }
    State state() const { return state_; }
    bool NewBill() const { return blnNewBill; }
    QString CodeStyle() const { return strCodeStyle; }
    int TaxPosition() const { return intTaxPos; }
    qint32 PartyActId() const { return lngPartyActId; }

    // The save of the bill as the screen holds it (true when it committed),
    // and the display of a saved bill by its SPId (true when shown); the
    // saved-bill modules install them. Without a save the save buttons stay
    // disabled.
    std::function<bool(RetailBillScreen&, bool print)> saveBill;
    std::function<bool(RetailBillScreen&, qint32 spId)> showBill;

    // The bill as the controls hold it; its checks (the first failure shown,
    // false) and its save (true when committed); the delete of the bill shown
    // (RetailBillScreen_save.cpp).
    RetailBill BillOnScreen() const;
    bool ValidateBill();
    bool SaveBill();
    bool CanDeleteBill();
    void CmdDelete_Click();

    // Identity row and commands.
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void DTPDate_Validate();
    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    // A saved bill shown (Viewing) after showBill has filled the screen;
    // false when it showed none.
    bool ShowSaved(qint32 spId);

    // Saved bills (RetailBillScreen_show.cpp): a bill of the screen's kind
    // shown with its lines and totals (false when there is none), the
    // series walked up and down, the document search.
    bool ShowBill(qint32 spId);
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();

    // Printing (RetailBillScreen_print.cpp): the text bill of the bill on
    // the screen (false when nothing was printed), and the Print command.
    bool PrintTextBill();
    void CmdPrint_Click();

    // The sales return's old bill left (RetailBillScreen_copy.cpp): the
    // counter cash bill it names is found and, asked, copied in.
    void TxtBillNo_Validate();

    // Header; false refuses the value and keeps the focus.
    bool TxtParty_Validate();
    bool CmbParty_Validate();
    bool txtSalCode_Validate();
    bool cmbSalMan_Validate();
    void optCash_Click();
    void optCredit_Click();
    void TxtDueDays_Change();
    void DTPDueDate_Change();

    // The totals recomputed from the lines and the boxes, and shown; the
    // document's lines and the footer as they stand, shown without a change.
    void CalcTotals();
    void ShowLines();
    void ShowTotals();
    // The context a line is filled in.
    RetailLineContext lineContext() const;

    // Controls, named as the shop's staff and the customisation know them.
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* txtSalCode = nullptr;
    QComboBox* cmbSalMan = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCard = nullptr;
    QRadioButton* optCredit = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QLineEdit* TxtDcNo = nullptr;
    QDateEdit* DTPDCDate = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtDispDocNo = nullptr;
    QDateEdit* DTPDispDocDate = nullptr;
    QLineEdit* TxtDispTrue = nullptr;
    QLineEdit* TxtDestination = nullptr;
    QLineEdit* TxtTermDelevary = nullptr;
    QComboBox* CmbFrieghtType = nullptr;
    QLineEdit* TxtFrieghtValue = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    QComboBox* CboTax = nullptr;

    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;
    platform::GridComboEditor* cmbPrdTax = nullptr;

    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QLineEdit* TxtAORmk = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblRoundNet = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lblAmtTxt = nullptr;
    QLineEdit* txtAmtRec = nullptr;
    QLabel* lblAmtRet = nullptr;
    QLabel* lblBalance = nullptr;
    QLineEdit* txtRmk = nullptr;

    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdSaveNext = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and load (RetailBillScreen.cpp).
    void buildIdentity();
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void buildButtons();
    void placeControls();
    void Form_Load();
    void connectFrame();
    void SetButtons();
    void readyState();
    void openNewBill();
    void startNewBill(const QString& prefix, const QString& number);
    void putBackShownNumber();
    void setEnabled(std::initializer_list<QWidget*> widgets, bool on);
    void clearLinesAndTotals();
    bool validationSkipped() const;
    bool leftByUser(const QWidget* box) const;

    // Saved bills (RetailBillScreen_show.cpp).
    void connectShow();
    void ShowBillHeader(const RetailSavedBill& bill);
    void ShowBillLines(const RetailSavedBill& bill);
    void walkSeries(bool up);

    // Printing (RetailBillScreen_print.cpp).
    void connectPrint();
    RetailPrintView printView() const;
    void PrintAfterSave();

    // The copied bill (RetailBillScreen_copy.cpp); false when nothing was copied.
    void connectCopy();
    bool copyBill(qint32 spId);

    // Header (RetailBillScreen_header.cpp).
    void connectHeader();
    void FillCombos();
    void SetMaxLengths();
    void clearParty();
    QList<QWidget*> headerBoxes() const;
    bool headerKeyDropped(QObject* watched, const QString& typed) const;
    bool headerEvent(QObject* watched, QEvent* event);
    void headerLeft(QObject* watched);
    QList<core::TypedBox> typedBoxes();
    bool typedBoxLeft(QWidget* box);
    void showCustomer(qint32 cntId);
    void showAccount(qint32 actId);
    bool accountAccepted(qint32 actId) const;
    void refillParties();
    void AddParty();
    void AddPartyAccount(const QString& name);
    void ensureAccount(const QString& name);

    // Grid (RetailBillScreen_grid.cpp).
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    bool Fg_KeyDown(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    void txtGrid_Enter();
    void cmbPrd_Enter();
    bool cmbPrd_Validate();
    bool productByName(const QString& typed);
    void searchProduct();
    void moveTo(int row, int col);
    void moveAfterEnter();
    void moveAfterCommit(int col);
    bool gridTakesKeys() const;
    int colOf(trade::Fig fig) const { return ColOf(*profile_, fig); }

    // Save and delete (RetailBillScreen_save.cpp).
    void installSave();
    bool prepareChecks();

    // The return's line tax list (RetailBillScreen_tax.cpp).
    void connectTax();
    void cmbPrdTax_Open();
    void cmbPrdTax_Enter();
    void takeLineTax();
    bool taxListEvent(QObject* watched, QEvent* event);

    // Footer (RetailBillScreen_footer.cpp).
    void connectFooter();
    bool footerEvent(QObject* watched, QEvent* event);
    QLineEdit* footerBox(int box) const;
    void footerChanged(int box);
    void footerLeft(int box);
    void amountReceivedChanged();
    double amountReceived() const;
    bool typedAmountsTaken();

    const RetailProfile* profile_;
    trade::TradeDocument doc_;
    RetailTotals totals_;
    State state_ = State::Ready;
    bool blnNewBill = false;
    QString strCodeStyle;
    int intTaxPos = 0;
    qint32 lngCardActId = 0;
    qint32 lngActId = 0;
    qint32 lngPartyActId = 0;
    bool blnPartyAdded = false;
    bool blnSkipNameList = false;
    bool blnCellDone = false;
    bool restoring_ = false;      // the screen moves the cursor or rewrites the grid
    bool showingFooter_ = false;  // the screen itself writes the footer boxes
    bool identityStep_ = false;   // a step of the prefix or number box runs
    bool dueStep_ = false;        // due days and due date follow each other
    int editRow_ = 0;
    int editCol_ = 0;
    int lngLeftRow = 0;
    SeriesWalk rsSeries;            // the bills of the series while the arrows step
    core::DocSeries seriesWalked_;  // the series rsSeries was read from
};

}  // namespace sales::retail
