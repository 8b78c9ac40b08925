#pragma once
// The material conversion window: one input product consumed, with its
// wastage, into packs of output products. It keeps one conversion document
// (conv_document.h): the grid Fg shows its lines, the input row its input,
// and the rules work on it. Its document cycle (numbering, walk, search,
// show, edit, delete, cancel, close) follows the other entry screens.
//
// "&Save" and "S&ave && Print Label (F12)" save the conversion
// (conv_save.h); "&Print" and "Print La&bels" hand the shown conversion to
// the document print dialog and the label window. In the purchase mode
// (intDecide 1, FrmMatConv_purchase.cpp) the window records a purchase (134)
// with bar codes instead: a party, an order it may be filled from, the
// supplier's bill, a GRN, due days and the charge boxes, posted to the party.

#include <QWidget>

#include "core/doc_numbering.h"
#include "purchase/doc_store.h"
#include "sales/bill_store.h"
#include "stock/conversion/conv_document.h"
#include "stock/conversion/conv_entry.h"
#include "stock/conversion/conv_save.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLayout;
class QSqlRecord;
class QLineEdit;
class QPushButton;

namespace core {
class ListEntryModel;
}  // namespace core

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace stock::conversion {

class FrmMatConv : public QWidget {
    Q_OBJECT
  public:
    explicit FrmMatConv(int intDecide = 2, QWidget* parent = nullptr);
    ~FrmMatConv() override;

    // Public members of the openers and dialogs.
    qint16 intDecide = 2;
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;

    ConvDocument& document() { return doc_; }
    bool NewEntry() const { return blnNewEntry; }
    bool EditEntry() const { return blnEditDoc; }
    qint16 DocId() const { return intCurDocId; }

    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void CmdNew_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdPrint_Click();
    void CmdPrintLbl_Click();
    void CmdUnDo_Click();
    void CmdCancel_Click();
    void CmdClose_Click();
    void cmbPrdIN_Validate();
    void txtPrdCode_Validate();
    void txtwquantity_Validate();
    bool wastageTaken();
    void holdWastage();
    void cmbWUnit_Validate();
    // ---- the purchase mode ----
    bool TxtParty_Validate();
    bool CmbParty_Validate();
    bool TxtOrderNo_Validate();
    void CmdOrd_Click();
    void DTPDate_Validate();

    // The document's lines, totals and input row shown.
    void ShowLines();

    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* txtGRNNo = nullptr;
    QDateEdit* DTPGRNDate = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QPushButton* CmdOrd = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtBillNo = nullptr;
    QDateEdit* DTPBillDate = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QLineEdit* txtPrdCode = nullptr;
    QComboBox* cmbPrdIN = nullptr;
    QLabel* lblRateIn = nullptr;
    QLineEdit* txtQtyIn = nullptr;
    QLabel* lblUnit = nullptr;
    QLineEdit* txtwquantity = nullptr;
    QComboBox* cmbWUnit = nullptr;
    QLabel* lblwvalue = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lblFrQty = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdPrintLbl = nullptr;
    QPushButton* CmdUnDo = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;
    platform::GridComboEditor* CboRateType = nullptr;
    platform::GridComboEditor* CboTaxType = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building, load and the document cycle (FrmMatConv.cpp).
    void buildControls();
    void placeControls();
    void connectControls();
    void Form_Load();
    void FillConvLists();
    void ResetConv();
    void startNewEntry(const QString& prefix, const QString& number);
    void putBackShownNumber();
    void clearToIdle();
    void walk(bool up);
    void closeBrowse();
    bool ShowConv(qint32 spId);
    void showInputRow();
    void enableShown();
    void keepSaveDisabled();
    bool saveEntry();
    void openLabels(qint32 spId);
    bool leftByUser(const QWidget* box) const;
    bool numberLeftForIdleControl() const;
    bool entryState() const { return blnNewEntry || blnEditDoc; }
    ConvContext context() const;
    core::DocSeries series() const;
    void tell(const ConvNotice& notice);

    // The purchase mode (FrmMatConv_purchase.cpp).
    bool purchaseMode() const { return intDecide == 1; }
    void buildPurchaseControls();
    QLayout* purchaseHeaderLayout();
    QLayout* footerLayout();
    void connectPurchaseControls();
    QLineEdit* footerBox(int box) const;
    bool footerEvent(QObject* watched, QEvent* event);
    void footerChanged(int box);
    void footerLeft(int box);
    void showFooter();
    void resetPurchaseHeader();
    void showPurchaseHeader(const QSqlRecord& sp);
    void FillFromOrder();
    ConvSaveInput purchaseInput() const;
    bool checkPurchase(const ConvSaveInput& input);
    void followDueDays();
    void followDueDate();
    bool followingDue_ = false;
    bool showingFooter_ = false;

    // Grid (FrmMatConv_grid.cpp).
    void setUpGrid();
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    bool Fg_KeyDown(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Validate();
    bool lineInUse(int row);
    void moveTo(int row, int col);
    void moveRight();
    void moveToNextRowStart();
    void afterCommit(int col);
    void openEditor(QKeyEvent* key, int col);
    void txtGrid_Enter();
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    void cmbUnit_Enter();
    void CboTaxType_Enter();
    void CboRateType_Enter();
    void searchProduct();
    void fillUnitList(const QList<UnitItem>& units, QComboBox* combo);

    core::ListEntryModel* productModel_ = nullptr;  // both product lists
    qint16 intCurDocId = 200;
    int intCodeStyle = 0;
    ConvDocument doc_;
    purchase::DocLinks links_;
    bool noStock_ = false;  // "Don't Update Stock" of the shown conversion
    bool blnNewEntry = false;
    bool blnEditDoc = false;
    sales::SeriesWalk walk_;  // the series cmdUp and cmdDown walk
    bool blnEnterKey = false;
    bool blnNextRow = false;
    bool restoring_ = false;
    bool identityStep_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
};

}  // namespace stock::conversion
