#pragma once
// The frame of the four trade document screens (invoice, return, delivery
// challan, quotation): the identity row (prefix, number, date) with its
// numbering, walk and search, the header fields, the line grid with its
// editors, the footer and the command buttons. Each screen is a subclass
// that names its kind; what differs between them stands in trade_kinds.h.
//
// The screen keeps one trade document (trade_document.h): the grid shows its
// lines, the footer its boxes and totals; the line rules and totals work on
// it.

#include <QWidget>
#include <functional>
#include <optional>

#include "core/ui/typed_check.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_save.h"
#include "sales/trade/trade_store.h"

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

namespace sales::trade {

class QuotationTermGrid;

class TradeDocScreen : public QWidget {
    Q_OBJECT
  public:
    // Browse: nothing shown; shown: a saved document, looked at only; new:
    // a new document typed; edit: a saved one changed.
    enum class State { Browse, Shown, New, Edit };

    explicit TradeDocScreen(TradeKind kind, QWidget* parent = nullptr);
    ~TradeDocScreen() override;

    // Public members of the print dialogs.
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;

    const TradeProfile& profile() const { return doc_.profile(); }
    TradeDocument& document() { return doc_; }
    State state() const { return state_; }
    bool NewDoc() const { return blnNewDoc; }
    const TradeLinks& links() const { return links_; }
    int RateDecimals() const { return intRateDec; }
    int DCRateMethod() const { return intDCRateMthd; }

    // Numbering, walk, search and display.
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void CmdNew_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();
    void CmdClose_Click();
    void DTPDate_Validate();
    // Shows a saved document of the screen's kind; false when it has no line.
    bool DispDoc(qint32 spId);
    // A drill-down asking for a document while the screen is open: shown
    // in browse and shown state, only brought forward otherwise.
    void Form_Activate();

    // Shows the document's lines in the grid and its totals in the footer.
    void ShowLines();
    void ShowTotals();
    // The totals recomputed from the lines and shown.
    void CalcTotals();

    // Controls, named as the shop's staff and the customisation know them.
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;

    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;    // not on the return
    platform::GridComboEditor* cmbPrdTax = nullptr;  // challan and quotation

    // Header: all screens.
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* txtRmk = nullptr;
    // Header: some screens (null where the screen has none).
    QRadioButton* optCash = nullptr;
    QRadioButton* optCredit = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QComboBox* CboTax = nullptr;
    QLineEdit* TxtDcNo = nullptr;
    QDateEdit* DTPDCDate = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtDispDocNo = nullptr;
    QLineEdit* TxtDispTrue = nullptr;
    QDateEdit* DTPDispDocDate = nullptr;
    QLineEdit* TxtDestination = nullptr;
    QLineEdit* TxtTermDelevary = nullptr;
    QLineEdit* TxtFrieghtValue = nullptr;
    QComboBox* CmbFrieghtType = nullptr;
    QLabel* LblBillNo = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QLabel* LblBillDt = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    QuotationTermGrid* terms = nullptr;  // the quotation's fgTerm

    // Footer (null where the screen has none).
    QLabel* LblGross = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLabel* LblAO = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLabel* LblLO = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QLineEdit* TxtRound = nullptr;
    QLabel* LblNet = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and load (TradeDocScreen.cpp).
    void buildIdentity();
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void buildButtons();
    void placeControls();
    void placeLinesInTabOrder();
    void Form_Load();
    void ReadDCSettings();
    void ReadCaptions();
    void FillLists();
    void SetMaxLengths();
    void ResetDoc();
    void connectFrame();
    bool validationSkipped() const;
    bool leftByUser(const QWidget* box) const;
    bool prefixKey(QKeyEvent* key);

    // Series (TradeDocScreen_series.cpp).
    void showNextDocNo();
    void numberLeft();
    void startNewDoc(const QString& prefix, const QString& number);
    void putBackShownNumber();
    void clearToBrowse();
    void walk(bool up);
    bool showWalkedDoc();
    void closeNav();
    void enableShown();
    void ShowDrillDoc(qint32 spId, bool focusEdit);
    void showHeader(const SavedTradeDoc& saved);
    void showFooterOf(const SavedTradeDoc& saved);

    // Grid (TradeDocScreen_grid.cpp).
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    bool ChkGridRow(int row);
    bool guardsRefuse(int col);
    void EditCellText(QKeyEvent* key);
    void EditCellList(QKeyEvent* key);
    void txtGrid_Enter();
    bool ChkPrdCode(const QString& text);
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    bool commitProductName(const QString& text);
    void cmbUnit_Enter();
    void cmbPrdTax_Enter();
    void moveAfterEnter();
    void moveAfterCommit(int col);
    void moveTo(int row, int col);
    void afterLineChange(int row);
    LineContext lineContext() const;
    int colOf(Fig fig) const { return profile().col[fig]; }

    // Footer (TradeDocScreen_footer.cpp).
    void connectFooter();
    bool footerEvent(QObject* watched, QEvent* event);
    QLineEdit* footerBox(int box) const;
    void footerChanged(int box);
    void footerLeft(int box);

    TradeDocument doc_;
    core::SourceCopies copiesMade_;  // challans or bills whose lines were copied in
    TradeLinks links_;
    State state_ = State::Browse;
    bool blnNewDoc = false;
    bool blnNavOpen = false;
    QList<qint32> rsNav;  // the series walked, in save order
    int navIndex_ = 0;
    QString strNewPref;
    qint64 lngNewNo = 0;
    qint32 lngPartyId = 0;
    qint16 intRateDec = 0;
    qint16 intDCRateMthd = 0;

    bool blnKeyEnter = false;  // Enter committed the open editor
    bool restoring_ = false;   // the screen moves the cursor or rewrites the grid
    int editRow_ = 0;          // the row the open editor belongs to
    int editCol_ = 0;
    int lngPrevRow = 0;
    int lngCurRow = 0;
    bool showingFooter_ = false;  // the screen itself writes the footer boxes
    bool identityStep_ = false;   // a step of the prefix or number box runs
    bool loaded_ = false;         // the load has run (the return's dates are set once)

    // ---- Header ----
  public:
    // Leaving a header box; false refuses the value and keeps the focus.
    bool CmbParty_Validate();
    bool TxtParty_Validate();
    bool cmbActName_Validate();
    bool txtActCode_Validate();
    void optCash_Click();
    void optCredit_Click();
    void TxtDueDays_Change();
    void DTPDueDate_Change();
    // What the header controls hold, as the save takes them.
    TradeHeader collectHeader() const;

  private:
    void connectHeader();
    QList<QWidget*> headerBoxes() const;
    bool headerEvent(QObject* watched, QEvent* event);
    bool headerKeyDropped(QObject* watched, const QString& typed) const;
    bool headerLeft(QObject* watched);
    bool headerChecked(QWidget* box);
    bool headerFiguresTaken(double* dueDays);
    bool dueDaysFit(double days);
    bool dueDaysLeft();
    bool lookupLeft(QWidget* box);
    QList<QWidget*> lookupBoxes() const;
    void settleLookups();
    void takeHeldParty();
    bool settleChangedBoxes();
    core::TypedBox typedHeaderBox(QWidget* box, const std::function<bool()>& pending);
    QString partyTypes() const;
    void AddNewParty(const QString& name);
    void refillPartyList(bool withCash);
    void addPartyToList(const QString& name, qint32 actId);
    void resetHeader();
    qint32 lngActId = 0;
    bool blnPartyAdded = false;
    bool dueStep_ = false;  // due days and due date follow each other
    // The party whose due days the challan shows (its credit days, or the
    // saved challan's days); 0 on a new document.
    qint32 dueDaysParty_ = 0;

    // ---- Checks ----
  public:
    // The checks before a save: the date brought into the year and the due
    // date set again, then the first failing check told and focused.
    bool ChkBeforeSave();

  private:
    // The line becomes current without the row check of a move.
    void focusLine(int row);

    // ---- Buttons ----
  public:
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdPrint_Click();
    bool Saved() const { return blnSaved; }
    // The save the buttons run; tests hand in their own.
    std::function<TradeSaveOutcome(const TradeSaveRequest&)> saveTradeDoc = SaveTradeDoc;

  private:
    void connectButtons();
    bool SaveDoc();
    TradeSaveRequest saveRequest() const;
    void afterSave(const TradeSaveOutcome& outcome);
    void DeleteDoc();
    bool challanRefused(const QString& action);
    void reopenSeries(const QString& prefix);
    void showPrintDialog(const char* name, std::optional<double> quotationNet = {});
    bool blnSaved = false;
    bool blnPrintAfterSave = false;

    // ---- Links ----
  public:
    // Leaving the invoice's challan number or the return's old bill number:
    // the document found is copied in.
    bool TxtDcNo_Validate();
    bool TxtBillNo_Validate();

  private:
    void copyChallanHeader(const QSqlRecord& challan);
    void copyBillHeader(const QSqlRecord& bill);
    void showParty(qint32 actId);
};

}  // namespace sales::trade
