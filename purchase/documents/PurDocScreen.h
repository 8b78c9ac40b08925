#pragma once
// The frame of the purchase document screens (goods received note, purchase
// return; the purchase order joins them): the identity row (prefix, number,
// date) with its numbering, walk and search, the header, the line grid with
// its editors, the return's footer figures and the command buttons. Each
// screen is a thin member that hands its profile (pur_doc_profile.h): what
// differs between them is data there, not branches here.
//
// The grid shows one line model (sales/trade/trade_document.h, kept by the
// member's grid profile); the save takes the lines, header and figures as a
// purchase document (pur_document.h).

#include <QWidget>
#include <functional>

#include "purchase/doc_party.h"
#include "purchase/documents/pur_doc_load.h"
#include "purchase/documents/pur_doc_profile.h"
#include "purchase/documents/pur_doc_save.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_store.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace core {
struct TypedBox;
}  // namespace core

namespace purchase::documents {

class PurDocScreen : public QWidget {
    Q_OBJECT
  public:
    // Browse: nothing shown; shown: a saved document, looked at only; new:
    // a new document typed; edit: a saved one changed.
    enum class State { Browse, Shown, New, Edit };

    PurDocScreen(const PurDocProfile& profile, QWidget* parent = nullptr);
    ~PurDocScreen() override;

    // Public members the print dialog reads.
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;

    const PurDocProfile& profile() const { return profile_; }
    sales::trade::TradeDocument& lines() { return doc_; }
    State state() const { return state_; }
    bool NewDoc() const { return blnNewDoc; }
    bool Saved() const { return blnSaved; }
    const PurDocLinks& links() const { return links_; }

    // Numbering, walk, search and display.
    void TxtDocPrefix_Validate();
    void TxtDocNo_Validate();
    void CmdNew_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CmdSearch_Click();
    bool DispDoc(qint32 spId);
    void Form_Activate();

    // Header.
    virtual bool TxtParty_Validate();
    virtual bool CmbParty_Validate();
    bool txtActCode_Validate();
    bool cmbActName_Validate();
    // The party the screen shows and the save reads; 0 for none.
    qint32 PartyId() const { return party_.id(); }
    void ClearParty() { party_.clear(); }

    // Commands.
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void CmdSave_Click();
    void CmdsavePrint_Click();
    void CmdPrint_Click();
    void CmdClose_Click();

    // The document as the boxes and grid hold it.
    PurDocument collectDocument() const;
    // The save the buttons run; tests hand in their own.
    std::function<PurDocSaveOutcome(const PurDocSaveRequest&)> savePurDoc = SavePurDoc;

    // Controls, named as the shop's staff and the customisation know them.
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QDateEdit* DTPDate = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtDueDays = nullptr;
    QDateEdit* DTPDueDate = nullptr;
    QLineEdit* TxtOrderNo = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLabel* LblNet = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;  // the note's
    // The return's header and footer (null on the note).
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLineEdit* TxtDcNo = nullptr;
    QDateEdit* DTPDCDate = nullptr;
    QLineEdit* TxtDispDocNo = nullptr;
    QDateEdit* DTPDispDocDate = nullptr;
    QLineEdit* TxtDispTrue = nullptr;
    QLineEdit* TxtDestination = nullptr;
    QLineEdit* TxtTermDelevary = nullptr;
    QComboBox* CmbFrieghtType = nullptr;
    QLineEdit* TxtFrieghtValue = nullptr;
    QComboBox* CboTax = nullptr;
    QLabel* LblGross = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What a member does its own way; the frame's defaults serve the note
    // and the return.
    // A typed cell other than the code taken; false when refused.
    virtual bool commitCell(int row, int col, const QString& text);
    // A product was put on the row (by code or by name).
    virtual void productPut(int row) { Q_UNUSED(row); }
    // A new document or an edit has begun.
    virtual void typingStarted() {}
    // The saved document's rows shown; false when it is not there.
    virtual bool loadDoc(qint32 spId);
    virtual void CalcTotals();
    virtual bool ChkDoc();
    // Before a save: every figure of the lines and the footer read whole and
    // within the largest figure; the first refused shows its box and its
    // line becomes current.
    bool figuresTaken();
    // The return's freight read whole, 0 or more, and shown to the paisa as
    // it is stored; a refused text keeps the focus in its box.
    bool freightTaken();
    virtual bool SaveDoc();
    // The document's rows removed, all or none; the failure's text told.
    virtual platform::db::Result deleteRows(QString* failureText);

    // Building and load (PurDocScreen.cpp).
    void buildControls();
    void buildReturnControls();
    void buildChargeBoxes();
    void placeControls();
    void Form_Load();
    void FillLists();
    virtual void ResetDoc();
    void connectFrame();
    bool validationSkipped() const;
    bool leftByUser(const QWidget* box) const;

    // Series and display (PurDocScreen_series.cpp).
    void numberLeft();
    void startNewDoc(const QString& prefix, const QString& number);
    void putBackShownNumber();
    void clearToBrowse();
    void walk(bool up);
    bool showWalkedDoc();
    void closeNav();
    void enableShown();
    void showHeader(const SavedPurDoc& saved);
    void showReturnHeader(const SavedPurDoc& saved);
    void showSavedLines(const SavedPurDoc& saved);

    // Grid (PurDocScreen_grid.cpp).
    void buildGrid();
    void connectGrid();
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    bool ChkRow(int row);
    virtual void openEditor(QKeyEvent* key);
    void txtGrid_Enter();
    bool commitProductName(const QString& text);
    void cmbPrd_Enter();
    void cmbPrd_Validate();
    void cmbUnit_Enter();
    void moveTo(int row, int col);
    int nextCol(int col) const;
    void ShowLines();
    void ShowTotals();
    sales::trade::LineContext lineContext() const;
    int colOf(sales::trade::Fig fig) const { return profile_.grid.col[fig]; }

    // Footer (PurDocScreen_footer.cpp).
    void connectFooter();
    bool footerEvent(QObject* watched, QEvent* event);
    QLineEdit* footerBox(int box) const;
    void footerChanged(int box);
    void footerLeft(int box);

    // Header (PurDocScreen_header.cpp).
    void connectHeader();
    // The account a name in a list stands for: the item chosen, else the
    // account of that name; 0 for none.
    static qint32 AccountOfListText(const QComboBox* list);
    // The boxes whose check runs on what the user typed, each with its check.
    QList<core::TypedBox> typedBoxes();
    QString dueDays() const;
    // Save and Save & Print: only on a new or edited document, with its
    // boxes settled.
    bool saveAsked();
    QList<QWidget*> headerBoxes() const;
    bool headerEvent(QObject* watched, QEvent* event);
    void headerLeft(QObject* watched);
    void addPartyToList(const QString& name, qint32 actId);
    void showPurchaseAccount(qint32 actId);

    // Buttons (PurDocScreen_buttons.cpp).
    void connectButtons();
    void DelDoc();
    // How a save ended, whatever the document.
    struct SaveEnd {
        platform::db::Result result;
        bool deletedElsewhere = false;
        qint32 spId = 0;
        qint64 docNo = 0;
    };
    bool finishSave(const SaveEnd& end, const QString& failureText);
    bool linkRefused(bool deleting);
    void showPrintDialog();

    const PurDocProfile& profile_;
    sales::trade::TradeDocument doc_;
    PurDocLinks links_;
    DocParty party_;  // the party the boxes show and the save reads
    State state_ = State::Browse;
    bool blnNewDoc = false;
    bool blnSaved = false;
    bool blnNavOpen = false;
    QList<qint32> rsNav;
    int navIndex_ = 0;
    int storedTaxType_ = 0;  // the shown return's tax type when no list item names it
    bool blnNewParty = false;
    bool blnKeyEnter = false;
    bool restoring_ = false;
    bool identityStep_ = false;
    bool dueStep_ = false;
    bool showingFooter_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
    int lngPrevRow = 0;
    int lngCurRow = 0;
};

}  // namespace purchase::documents
