#pragma once
// The purchase window: one window class for the six kinds of document that
// bring stock in or move it (purchase, conversion, bar-code printing, stock
// transfer in and out, material received for job work), chosen by the mode
// its opener gives. Several can be open at once, in the same or other modes.
//
// The window keeps one purchase document (purchase/purchase_document.h):
// the grid Fg and the total labels show it; the line rules and totals work
// on it.

#include <QWidget>
#include <array>
#include <memory>

#include "core/ui/typed_check.h"
#include "purchase/doc_load.h"
#include "purchase/doc_party.h"
#include "purchase/doc_store.h"
#include "purchase/entry/purchase_load.h"
#include "purchase/line_entry.h"
#include "purchase/purchase_document.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/save/purchase_save.h"
#include "sales/bill_store.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
class GridDateEditor;
namespace db {
class PrivateConnection;
}
}  // namespace platform

namespace core {
class ListEntryModel;
}  // namespace core

namespace purchase {

struct TransferImport;

class FrmPurRetl : public QWidget {
    Q_OBJECT
  public:
    // The opener's mode; a take-over of a document in transit also gives
    // intFromWorld 1 and the document's SPId.
    explicit FrmPurRetl(int intDecide, int intFromWorld = 0, qint32 lngSpId = 0,
                        QWidget* parent = nullptr);
    ~FrmPurRetl() override;

    // Public members of the openers.
    qint16 intDecide = 0;
    qint16 intFromWorld = 0;
    qint32 lngSpId = 0;
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;

    // The document the window shows, and what its rules follow.
    PurDocument& document() { return doc_; }
    const PurOptions& calcOptions() const { return calcOptions_; }
    const PurSettings& settings() const { return settings_; }
    qint16 CurDocId() const { return intCurDocId; }
    qint16 TempLanId() const { return intTempLanId; }
    bool LastYearOpen() const { return blnLastYr; }
    const QString& LastYearDb() const { return strLastYrDb; }
    qint16 LastYearOldId() const { return intLastOldId; }
    // The previous year's connection while it is open (else empty).
    QString LastYearConnection() const;

    // Shows the document's lines in the grid and its totals and footer in
    // their labels and boxes.
    void ShowLines();
    void ShowTotals();

    // The life cycle of a document: its commands and the leaving of the
    // prefix and number boxes.
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdPrint_Click();
    void CmdSearch_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    // Shows a saved document of the window; false when it has no row.
    bool ShowDoc(qint32 spId);
    bool NewDoc() const { return blnNewDoc; }
    bool EditDoc() const { return blnEditDoc; }
    // A saved purchase is on the screen and not under Edit: no key saves it.
    bool shownNotEdited() const;
    bool Browsing() const { return walk_.isOpen(); }
    const DocLinks& ShownLinks() const { return links_; }

    // The header fields, checked as they are left; a refused value keeps
    // the focus in its field.
    bool TxtParty_Validate();
    virtual bool CmbParty_Validate();
    // The account a name in the list stands for: the item chosen, else the
    // account of that name; 0 for none.
    qint32 PartyOfName(const QString& name, platform::db::Result* read) const;
    void txtDueDays_Change();
    void DTPDueDate_Change();
    void DTPDate_Validate();
    void cmbServiceType_Validate();
    bool cmbToLoc_Validate();
    void FillSupplierPrds(qint32 partyId);
    void AddPartyAccount(const QString& name);
    qint32 PartyId() const { return party_.id(); }
    qint16 ServiceType() const { return intServiceType; }

    // The account combos beside the add-other and less-other fields follow
    // those fields' visibility each time the window becomes active.
    void Form_Activate();

    // Controls, named as the shop's staff and the customisation know them.
    QLabel* lblDocNo = nullptr;
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLabel* lblDate = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLabel* lblDueDt = nullptr;
    QLineEdit* txtDueDays = nullptr;
    QLabel* lblDueDate = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLabel* lblGRNNo = nullptr;
    QLineEdit* txtGRNNo = nullptr;
    QLabel* lblGRNDt = nullptr;
    QDateEdit* DTPGRNDate = nullptr;
    QLabel* lblParty = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLabel* lblOrdNo = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QPushButton* CmdOrd = nullptr;
    QLabel* lblOrdDt = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLabel* lblPrtyBillNo = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QLabel* lblBillDt = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    QLabel* lblPrdName = nullptr;
    QLineEdit* txtPrdCode = nullptr;
    QComboBox* cmbPrdIN = nullptr;
    QLabel* lblQtyIn = nullptr;
    QLineEdit* txtQtyIn = nullptr;
    QLabel* lblUnit = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCr = nullptr;
    QLabel* lblTfrto = nullptr;
    QComboBox* cmbToLoc = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblServiceType = nullptr;
    QComboBox* cmbServiceType = nullptr;
    QLabel* lblEngineer = nullptr;
    QLineEdit* txtEngineer = nullptr;
    QLabel* lblDeliveryDt = nullptr;
    QDateEdit* DTPDispDt = nullptr;

    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;
    platform::GridComboEditor* CboRateType = nullptr;
    platform::GridComboEditor* CboTaxType = nullptr;
    platform::GridDateEditor* DTPFgDate = nullptr;

    QLabel* lblTotQty_5 = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lbltotfree_4 = nullptr;
    QLabel* lblFrQty = nullptr;
    QLabel* lbltotwstqty_6 = nullptr;
    QLabel* lblWstQty = nullptr;
    QLabel* lblPrdAmtCap = nullptr;
    QLabel* lblPrdAmt = nullptr;
    QLabel* lblPrdDisc1Cap = nullptr;
    QLabel* lblPrdDisc1 = nullptr;
    QLabel* lblPrdDisc2Cap = nullptr;
    QLabel* lblPrdDisc2 = nullptr;
    QLabel* lblPrdTaxCap = nullptr;
    QLabel* lblPrdTax = nullptr;
    QLabel* lblGrCap = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* lblDisc = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLabel* lblTax_0 = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLabel* Label12_2 = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLabel* lblAddOthAct = nullptr;
    QComboBox* cmbAddOthAct = nullptr;
    QLabel* lblLessOth_3 = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QLabel* lblDiscAct = nullptr;
    QComboBox* cmbDiscAct = nullptr;
    QLabel* lblRound = nullptr;
    QLineEdit* TxtRound = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblRmk_1 = nullptr;
    QLineEdit* txtRmk = nullptr;

    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdPrintLbl = nullptr;
    QPushButton* CmdUnDo = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdImport = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line4 = nullptr;

    // The document column a grid column shows and the grid column showing a
    // document column; -1 when there is none.
    int DocColOf(int gridCol) const;
    int GridColOf(int docCol) const;

  protected:
    // What the line rules and totals follow, for a screen built on this one.
    PurOptions& calcOptionsToSet() { return calcOptions_; }
    // A saved document read for showing; a screen built on this one shows
    // its own columns.
    virtual SavedDoc LoadShownDoc(qint32 spId) const;
    // How a screen built on this one saves and deletes a document.
    struct DocCommandRules {
        // A code of the document on a counter line refuses the delete
        // instead of asking.
        bool soldCodeRefusesDelete = false;
        // The codes of a deleted purchase stay in the code database.
        bool deleteKeepsCodes = false;
        // A failed "&Save" is followed by "This voucher not saved".
        bool failedSaveSaysSo = true;
    };
    DocCommandRules& docCommandRulesToSet() { return docCommandRules_; }
    // A narrower grid for a screen built on this one: the document column of
    // each grid column in turn, under the heading format given. The lines
    // are shown again; the screen then hides what it hides and calls
    // NoteShownColumns.
    void UseGridColumns(const QList<int>& docCols, const QString& formatString);
    // The line rules follow whether the MRP and landing-rate columns show.
    void NoteShownColumns();
    // The names the tax-type list and column show for the tax types 1 to 4
    // (the document keeps the window's own names).
    void UseTaxTypeNames(const QList<ListEntry>& names);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void buildButtons();
    void nameControls();
    void placeControls();
    void connectFooterFields();

    void Form_Load();
    void GetSettings();
    void SetGridLayout();
    void FillLists();
    void NewDocDefaults();
    void SetMaxLengths();
    void SetModeLayout();
    void ShortenForBarCodePrinting();
    void OpenLastYear();

    void connectLifeCycle();
    void connectHeaderFields();
    void addPartyToList(const QString& name, qint32 actId);
    bool narrowsProducts() const;
    bool validationSkipped() const;
    bool prefixKey(QKeyEvent* key);
    void showNextDocNo();
    void startNewDoc(const QString& prefix, const QString& number);
    void resetToReady();
    void showSavedHeader(const SavedDoc& saved);
    void showParty(const QSqlRecord& sp);
    void showSavedLines(const SavedDoc& saved);
    void showInput(const SavedDoc& saved);
    void enableShown();
    void setNumberFromSaved();
    void walk(bool up);
    void closeBrowse();
    void ShowDrillDoc();
    core::DocSeries series() const;

    QLineEdit* footerField(int field) const;
    void showFooter();
    void footerTextChanged(int field);
    void footerLeft(int field);

    qint16 intCurDocId = 0;
    PurSettings settings_;
    PurOptions calcOptions_;
    PurDocument doc_;
    qint16 intTempLanId = 0;
    bool blnNewDoc = false;
    bool blnEditDoc = false;
    qint16 intServiceType = 3;
    qint16 intLocTempId = 1;
    std::array<std::array<int, kColCount>, 2> arrColKind{};

    std::unique_ptr<platform::db::PrivateConnection> cnLastYr;
    bool blnLastYr = false;
    QString strLastYrDb;
    qint16 intLastOldId = 0;

    DocLinks links_;
    DocCommandRules docCommandRules_;
    bool refusedByBox_ = false;        // the last save stopped at a box that refused its code
    DocParty party_;                   // the supplier the boxes show and the save reads
    core::SourceCopies ordersCopied_;  // orders whose lines were copied in
    bool blnPartyAdded = false;
    bool followingDue_ = false;  // due days and due date are being kept in step
    sales::SeriesWalk walk_;     // the series cmdUp and cmdDown walk

    core::ListEntryModel* productModel_ = nullptr;
    bool showingFooter_ = false;  // the window itself writes the footer boxes

    // ---- lines ----
  public:
    // The rules of the lines, with the flags the grid's editors share.
    PurLineEntry& lineEntry() { return *lines_; }
    // The row checks of a line the cursor leaves; false keeps it there.
    bool ChkRow(int row);
    void CmdUnDo_Click();
    // The input product of a conversion, by its code or from its list.
    bool txtPrdCode_Validate();
    void cmbPrdIN_Validate();

  private:
    void connectLines();
    void connectInputProduct();
    void showInputUnit(qint32 prdId);
    void refreshLines(int row, int col);
    void syncLineContext();
    bool gridLocked() const;
    bool gridKey(QKeyEvent* key);
    bool gridFocusLeaving(QFocusEvent* event);
    void Fg_EnterCell(int row, int previousRow);
    void gridEnter();
    void gridTyped(QKeyEvent* key);
    void gridDelete();
    void gridSearch();
    void moveRight();
    void moveHomeDown();
    void ShowTxtGrid(QKeyEvent* key, bool numeric);
    void ShowCboGrid(QKeyEvent* key);
    void ShowDTPGrid();
    void txtGrid_Enter();
    void cmbPrd_Enter();
    bool cmbPrd_Leave();
    void cmbUnit_Enter();
    bool cmbUnit_Leave();
    void CboRateType_Enter();
    void CboTaxType_Enter();
    void DTPFgDate_Enter();
    bool editorFocusLeaving(QWidget* editor, QFocusEvent* event);
    bool removeLine(int row);
    void connectProductList();

    // A line's cell as the grid shows it: the tax type by its shown name.
    QString shownCell(const PurLine& line, int docCol) const;
    // The document column of the current cell, and a line's text in the grid.
    int curCol() const;
    QString gridText(int row, int docCol) const;

    std::unique_ptr<PurLineEntry> lines_;
    QList<int> gridDocCols_;      // the document column of each grid column; empty: the same
    QList<ListEntry> taxNames_;   // the shown names of the tax types; empty: the window's
    bool movingCursor_ = false;   // the window moves the cursor: no row check
    bool closingEditor_ = false;  // the window runs the editor's leave step itself
                                  // ---- save ----
  public:
    // "S&ave && Print Label (F12)": save, then the labels of the saved
    // document; "&Save": save only.
    void CmdSave_Click();
    void CmdsavePrint_Click();
    // Saves the shown document of mode 1, 4, 5 or 6; blnSaved tells.
    virtual bool SavePurDoc();
    // The purchase order typed, or chosen through "Selec&t ...", and its copy.
    bool TxtOrderNo_Validate();
    void CmdOrd_Click();
    void FillFromOrder();
    bool blnSaved = false;

  private:
    void connectSave();
    bool saveByMode();
    PurSaveHeader saveHeader() const;
    PurSaveState saveState() const;
    bool refused(const PurRefusal& refusal);
    void afterSaved(const PurSaveResult& saved);
    void printLabels(qint32 spId);
    void closeTakenOver();
    void enableOrderButton();
    // ---- conversion and bar-code printing saves ----
  public:
    // The saves of modes 3 and 2; blnSaved tells.
    virtual bool SaveBarPrnDoc();
    virtual bool SaveConvDoc();

  protected:
    using SaveRoutine = PurSaveResult (*)(const PurDocument&, const PurSaveHeader&,
                                          const PurSaveState&);
    bool saveWith(SaveRoutine routine);
    // What the save of the window's document type checks and writes.
    virtual const PurSaveRules& saveRules() const;

  private:
    // ---- extra fields ----
  public:
    // Copies the extra-field values of the shown document into the
    // window's scratch rows.
    void PopTempSPDetFld();

  private:
    void connectExtraFields();
    // F5 on a line's product name: the line's extra-field dialog.
    void openLineFields(int row);
    // ---- shown documents and header keys ----
  private:
    // The header fields' keys: lists drop down, no apostrophes, digits only.
    void connectFieldKeys();
    // Selects the party in its list, adding an account the list lacks.
    void selectParty(qint32 actId);
    // The boxes whose check runs on what the user typed, each with its check.
    QList<core::TypedBox> typedBoxes();
    // ---- stock transfer ----
  public:
    // "E&xport": the grid's lines written into an exchange file, saved or
    // not; FillTransfer writes them into the copy strTfrFile.
    void cmdExport_Click();
    bool FillTransfer();
    // "&Import": an exchange file read into the document.
    void cmdImport_Click();
    void ImportTransfer();
    // The take-over at load of a document in transit (lngSpId), as a new
    // stock transfer-in.
    void ShowTransferInData();
    qint16 intTransitDoc = 0;
    qint32 lngSpIdOL = 0;
    QString strTfrFile;

  private:
    void connectTransfer();
    void showImported(const TransferImport& imported, const QString& path);
    void showTakenOver(const SavedDoc& saved);
};

}  // namespace purchase
