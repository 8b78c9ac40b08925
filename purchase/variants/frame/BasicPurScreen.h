#pragma once
// The frame of the basic purchase screens: the header (prefix, number,
// dates, due days, goods received note, supplier, order and bill), the line
// grid with its editors, the footer amounts and the buttons. A member hands
// its design; the lines and totals are the purchase document's, kept and
// computed by purchase/variants/basic_lines.h.

#include <QWidget>
#include <functional>

#include "core/doc_numbering.h"
#include "core/ui/typed_check.h"
#include "purchase/doc_party.h"
#include "purchase/doc_store.h"
#include "purchase/purchase_document.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/variants/basic_design.h"
#include "purchase/variants/basic_header.h"
#include "purchase/variants/basic_lines.h"
#include "sales/bill_store.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlRecord;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
class GridDateEditor;
}  // namespace platform

namespace purchase::variants {

struct GrnCopy;

class BasicPurScreen : public QWidget {
    Q_OBJECT
  public:
    // Idle: nothing shown; New: a new document typed. (Shown and Edit
    // belong to saved documents.)
    enum class State { Idle, New, Shown, Edit };

    explicit BasicPurScreen(const BasicScreenDesign& design, QWidget* parent = nullptr);
    ~BasicPurScreen() override;

    // Public members of the screen.
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;

    const BasicScreenDesign& design() const { return design_; }
    State state() const { return state_; }
    PurDocument& document() { return doc_; }
    int intTaxPos = 0;
    QChar strCodeStyle = QLatin1Char('0');
    bool blnNewDoc = false;
    bool blnSaved = false;        // the last save committed
    bool blnAddingParty = false;  // a party typed is being added through the account master

    // The product search; the product chosen, 0 for none. Tests hand in
    // their own.
    std::function<qint32()> searchProduct;

    // The routines other parts of the screen call.
    void ResetEntry();
    void CalcTotals();

    // Handlers.
    void CmdNew_Click();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void SaveDoc();
    // Saved purchases (BasicPurScreen_saved.cpp).
    void cmdUp_Click();
    void cmdDown_Click();
    void TxtDocNo_Validate();
    bool ShowDoc(qint32 spId);
    void CmdSearch_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdPrint_Click();
    void CmdPrintLbl_Click();
    void TxtDocPrefix_Validate();
    void DTPDate_Validate();
    bool TxtParty_Validate();
    bool CmbParty_Validate();
    // The supplier the screen shows and the save reads; 0 for none.
    qint32 PartyId() const { return party_.id(); }
    // The goods received note typed in txtGRNNo copied into the document
    // (BasicPurScreen_grn.cpp); false keeps the focus in the box.
    bool txtGRNNo_Validate();

    // Header controls.
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* txtGRNNo = nullptr;
    QDateEdit* DTPGRNDate = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    // Grid and its editors.
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    QComboBox* cmbPrdTax = nullptr;
    platform::GridDateEditor* DTPFgDate = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;
    // Footer.
    QCheckBox* ChkUpStk = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* LblNet = nullptr;
    QPlainTextEdit* txtRmk = nullptr;
    QComboBox* CboTax = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    // Buttons.
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdPrintLbl = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building and load (BasicPurScreen.cpp).
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void buildButtons();
    void placeControls();
    void connectButtons();
    void Form_Load();
    void ReadTaxPos();
    void hideAbsentControls();
    void showDrillDown();
    void FormatGrid();
    void LoadLists();
    void connectHeader();
    bool offerNewParty(SupplierOutcome outcome);
    // The boxes whose check runs on what the user typed, each with its check.
    QList<core::TypedBox> typedBoxes();
    void addPartyToList(const QString& name, qint32 actId);
    LineSettings lineSettings() const;
    bool displayOnly() const;

    // Grid (BasicPurScreen_grid.cpp).
    void connectGrid();
    bool gridKey(QKeyEvent* key);
    bool Fg_KeyPress(QKeyEvent* key);
    bool Fg_KeyDown(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void openEditor(QKeyEvent* key, int col);
    void txtGrid_Enter();
    void codeEntered(int row, const QString& text);
    void cmbPrd_Enter();
    bool cmbPrd_Validate();
    void cmbUnit_Enter();
    void cmbPrdTax_Enter(bool moves);
    void DTPFgDate_Enter();
    bool productByName(PlaceRoute route);
    void productBySearch();
    void deleteLine();
    void moveRight();
    void moveToNextRow();
    void ShowLines();
    int docCol(int gridCol) const { return design_.columns[gridCol].docCol; }

    // Save (BasicPurScreen_save.cpp).
    void connectSave();
    bool ValidDoc();
    void showRefusal(const PurRefusal& refusal);
    PurSaveHeader saveHeader() const;
    PurSaveState saveState() const;
    void printLabels(qint32 spId);
    void openPrintDialog();

    // Saved purchases (BasicPurScreen_saved.cpp).
    core::DocSeries series() const;
    void walk(bool up);
    void showSavedHeader(const QSqlRecord& sp);
    void startNewDoc(const QString& prefix, const QString& number);
    void setNumberFromSaved();
    bool newNumberWanted();
    bool entriesUnused(const QString& refusal);

    // The goods received note (BasicPurScreen_grn.cpp).
    void copyGrn(const GrnCopy& copy);

    // Footer (BasicPurScreen_footer.cpp).
    void connectFooter();
    QLineEdit* footerBox(int field) const;
    int footerFieldOf(const QObject* watched) const;
    bool footerKey(int field, QKeyEvent* key);
    void showTotals(const BasicTotals& totals);
    void showFooterTaxFromPosition();

    const BasicScreenDesign& design_;
    PurDocument doc_;
    DocParty party_;                  // the supplier the boxes show and the save reads
    core::SourceCopies notesCopied_;  // notes whose lines were copied in
    DocLinks links_;                  // the rows the shown purchase hangs on
    sales::SeriesWalk walk_;          // the series cmdUp and cmdDown step through
    State state_ = State::Idle;
    bool blnEditorEnter = false;
    int lngLeftRow = 0;
    bool showing_ = false;  // the screen writes the grid or the footer itself
};

}  // namespace purchase::variants
