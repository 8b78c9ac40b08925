#pragma once
// The frame of the two point-of-sale screens, the single-mode POS screen
// (FrmVXPOS) and the common-window billing screen (FrmSalCW): one bill of
// the document kind its mode (intDecide) fixes for the life of the window,
// its head, customer and salesman, line grid, bill charges, totals, tender
// and buttons, the new / shown / edit states with their buttons, and
// Cancel, Close, Edit and New Bill. Each screen is a thin layer that says
// what differs: its grid, its controls of its own and its customer list.
// The controls are the bill screens' parts (sales/counter/bill_screen_parts);
// what the frame reads and writes is in sales/variants/pos_modes and sales/.

#include <QWidget>
#include <initializer_list>

#include "sales/bill_delete.h"
#include "sales/bill_display.h"
#include "sales/bill_store.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/counter/customer_master_parent.h"
#include "sales/counter/frmPayMode.h"
#include "sales/counter/line_grid_editor.h"
#include "sales/counter_lists.h"
#include "sales/counter_settings.h"
#include "sales/variants/pos_modes.h"

class QKeyEvent;
class QLabel;
class QVBoxLayout;

namespace sales::variants {

class PosScreen : public QWidget,
                  public BillScreenParts,
                  public CustomerMasterParent,
                  public counter::PayModeCaller,
                  public LineGridHost {
    Q_OBJECT
  public:
    ~PosScreen() override;

    // ---- The window's contract with other windows ----
    int intDecide = 0;
    bool blnNew = false;
    bool blnEdit = false;
    bool blnDisplayed = false;
    qint32 lngTrnId = 0;
    qint32 lngTemp = 0;
    bool bPayOk = false;
    qint32 lngActIdPub = 0;  // the payment dialog's account
    // The last save's outcome and the saved bill's keys.
    bool blnSaved = false;
    qint32 lngSF1Id = 0, lngFile1Id = 0;
    qint64 curMdlDefM1Id = 0, curMdlDefM2Id = 0;
    // The return posted with the bill shown (its SPId), 0 when none.
    qint32 intLinkId = 0;
    // The printing options' answer (0, "0" and 0 until they are asked).
    qint16 intPubPrnMod = 0;
    QString strPubFrmtId = QStringLiteral("0");
    qint16 intPubNoCopies = 0;
    // The customer master's answer.
    qint16 intNewCust = 0;
    QString strNewCust;
    qint32 lngCNTId = 0;

    PosWindow window() const { return window_; }
    // The document kind of the mode; 0 for a mode the window does not know.
    qint16 intCurDocId() const { return mode_.docId; }
    // Which figure drives the charge boxes: -1 after a new bill or a line
    // changed, 0 to 7 the box typed in last.
    int intChrgMode() const { return footer_.editBox; }
    const CounterSettings& settings() const { return settings_; }
    // The party's contact and account, the salesman chosen by name.
    qint32 lngCustId() const { return lngCustId_; }
    qint32 lngActId() const { return lngActId_; }
    qint32 lngSManId() const { return lngSManId_; }
    // The grid row as a bill line.
    BillLine gridLine(int row) const;

    // ---- Handlers ----
    void Form_Activate();
    void CmdCancel_Click();
    void CmdClose_Click();
    void CmdEdit_Click();
    void cmdNewBill_Click();
    void TxtDocPrefix_Validate();
    void DTPDate_Validate();
    // ---- Saved bills (PosScreen_show.cpp) ----
    // The bill of the typed number, or a new bill under a free number.
    void TxtDocNo_Validate();
    // The document search; closed without a choice the screen stays as it was.
    void CmdSearch_Click();
    // The next (Up) and previous (Down) bill of the prefix's series in save
    // order; an empty prefix walks every bill of the kind.
    void cmdUp_Click();
    void cmdDown_Click();
    // The bill shown, deleted with everything its save wrote.
    void CmdDelete_Click();
    // Shows the saved bill of that SPId; a bill that is gone starts a new one.
    void ShowBill(qint32 id);
    // The new-bill set-up.
    void SetNewBill();
    // Recomputes quantity, gross, saving, charges, net, rounded net and
    // tender from the grid and the charge boxes.
    void CalcTotals();
    // A line was added, changed or removed: every charge follows its rate.
    void LineChanged();
    // Party and salesman; false keeps the focus in the box.
    bool CmbParty_Validate();
    bool TxtParty_Validate();
    bool cmbSalMan_Validate();
    bool txtSalCode_Validate();
    // The save buttons: the payment dialog for a bill with something to pay
    // (a Cancel there stops the save), the checks, the customer, the save;
    // a saved bill makes way for the next, a failed one stays as it was.
    void CmdSave_Click();
    void CmdSaveNext_Click();
    // The bill on the screen checked and written; blnSaved tells.
    void SaveBill();
    counter::PayModeControls payModeControls() override;
    // ---- Printing and export (PosScreen_print.cpp) ----
    // Prints the bill shown: the printing options first where the window
    // asks them, then the company's report template or text format.
    void CmdPrint_Click();
    // Saves the bill and prints it as the company chose, then makes way for
    // the next; a shown bill not under Edit is refused, a failed save stays.
    void CmdsavePrint_Click();
    // Writes the lines on the screen into a fresh stock-transfer file.
    void cmdExport_Click();
    // Opens the customer master with the name locked as its first name.
    void AddCustomer(const QString& name);
    void customerSaved(qint32 cntId, const QString& name) override;

    // ---- Controls of the frame (the shared ones are BillScreenParts') ----
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label13_1 = nullptr;  // the rounded net's caption
    QLabel* lblCustSavCaption = nullptr;
    QLabel* LabTemp = nullptr;

  protected:
    PosScreen(PosWindow window, int intDecide, QWidget* parent);
    // Builds the controls and loads; the member calls it from its own
    // constructor, once its own parts can be made.
    void load();

    // ---- What each screen gives ----
    // Its controls beside the frame's, made before the layout.
    virtual void buildOwnControls() = 0;
    // Its rows of the window, in the frame's layout.
    virtual void layOutOwnControls() = 0;
    // The party list.
    virtual ItemList partyItems(platform::db::Result* result) = 0;
    // The contact of a name typed in the party box; 0 when none.
    virtual qint32 typedPartyId(const QString& text, platform::db::Result* result) = 0;
    // The name given to the customer master for a name typed, and the list
    // text of a customer saved there.
    virtual QString nameForMaster(const QString& text) const = 0;
    virtual QString customerItemText(const QString& name) const = 0;
    // A customer master closed without saving: whether the party box is
    // accepted.
    virtual bool customerKeptWithoutMaster();
    // The lists that pass the focus on once a salesman or customer was
    // taken by its code (the salesman list).
    virtual bool passesOnAfterCode(const QWidget* control) const;
    // The transfer-out layout's controls of its own to hide.
    virtual void hideForTransferOut() {}
    // At load, before the mode's layout (the company's customisation).
    virtual void ownLoadSteps() {}
    // At every new bill.
    virtual void ownNewBill() {}
    // The goods returned with the bill (0 where there are none), and the
    // figures that follow the totals.
    virtual double returnedGoods() const { return 0; }
    // The amount the payment dialog asks for.
    virtual QLabel* payableLabel() const;
    virtual void showOwnTotals(const BillTotalsText& /*t*/) {}
    // Activate: whether an empty first row takes the cursor.
    virtual bool cursorToEmptyFirstRow() const = 0;
    virtual void ownActivateSteps() {}
    // The bill's own rows in the work database, dropped by Cancel and Close.
    virtual void dropScratchRows(const QString& /*tag*/) {}
    // What the screen adds to the bill it saves (the goods returned with it).
    virtual void ownBillToSave(BillToSave& /*bill*/) const {}
    // A saved document's party, salesman, charges, amount received and
    // payments in the boxes.
    void showHeadBoxes(const SavedBillHead& head);
    // The lines in the grid with an entry row after them, and the figures
    // of the document as saved (the charge boxes are not figured again); a
    // saved bill's (saved) with the bar following them.
    void showGridLines(const QList<BillLine>& lines, bool saved);
    // A saved bill shown: the return posted with it (FrmVXPOS).
    virtual void showOwnReturn(const SavedBillHead& /*head*/) {}
    // The return figures cleared once a bill is saved for printing, and the
    // returned amount a template shows (FrmVXPOS).
    virtual void clearReturnLabels() {}
    virtual QString returnCaption() const { return {}; }
    // The error box of a step that carries on: the tag, the description,
    // number and source.
    static void StepFailed(const QString& tag, const platform::db::DbError& e);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Enables or disables each control the screen has (nulls passed over).
    static void EnableEach(std::initializer_list<QWidget*> controls, bool enabled);
    // The walk-in customer in the party boxes.
    void selectWalkIn();
    void addControlRow(std::initializer_list<QWidget*> controls);
    QVBoxLayout* rows_ = nullptr;
    CounterSettings settings_;
    bool blnByCode_ = false;
    bool blnNoActivate_ = false;

  private:
    void buildControls();
    void buildProductStrip();
    void layOut();
    void connectHandlers();
    // The box's check when the user leaves it; changedOnly: only when the
    // user changed its text (a text box).
    void connectValidation(QWidget* box, bool (PosScreen::*validate)(), bool changedOnly = false);
    void installShortcuts();
    void SetGrid();
    void SetDocMode();
    void SetTfrOutLayout();
    void FillLists();
    void ShowLastBill();
    // ---- Saved bills ----
    void DispBillHead();
    void DispBillLines();
    void showShownParty(qint32 cntId);
    bool showsHeldCustomer(const QString& text) const;
    static QLineEdit* typedIn(QWidget* box);
    bool typedPartyTaken();
    void showShownSalesman(qint32 sManId);
    void showShownPayments(const SavedBillHead& head);
    void showFound(qint32 spId);
    void offerNewDocument();
    void rereadDocNumber();
    void walkSeries(bool up);
    core::DocSeries shownSeries() const;
    BillToDelete billToDelete() const;
    void showNumber(NumberFor when);
    void LinkCustAccount(qint32 cntId, const QString& name);
    void takeCustomer(const CustomerRow& customer);
    // ---- Saving ----
    bool saveBill(bool tellUnpaid);
    bool paymentTaken();
    bool billChecked(const BillToSave& bill);
    bool customerForSave(qint32* contact);
    BillToSave billOnScreen(qint32 cntId) const;
    bool customerAccountSet(BillToSave& bill);
    void showSaved(const SaveOutcome& outcome);
    bool validationSkipped() const;
    // ---- Printing and export ----
    bool askPrintOptions();
    void printByCompanyChoice(bool printButton);
    void printText(const QString& format, bool printButton);
    void printTemplate(const QString& name);
    bool ExpTfrRows(const QString& path);
    bool focusEntered(QWidget* control);
    // The grid's host steps: its keys are the bill screens' and its editing
    // the return window's line editing, through the window's column table.
    bool gridLocked() const override { return !blnNew && !blnEdit; }
    bool gridRowHasProduct(int row) const override;
    void DelGridRow(int row, int lastRow, int lastCol) override;
    void gridSearchProduct() override { lines_.searchProduct(this); }
    void gridEnter() override { lines_.gridEnter(); }
    void gridTyped(QKeyEvent* key) override { lines_.gridTyped(key); }
    void gridWorked() override { blnNoActivate_ = false; }
    void Fg_EnterCell(int row, int previousRow) override { gridKeys_.enterCell(row, previousRow); }
    void recalcTotals() override { CalcTotals(); }
    // The line editing's steps (PosScreen_lines.cpp).
    BillLine lineAt(int row) const override { return gridLine(row); }
    void putLine(int row, const BillLine& line) override;
    void removeLineRow(int row) override;
    void addEntryRow() override;
    void lineTotals() override { LineChanged(); }
    LineRequest lineRequest() const override;
    LineEntrySettings lineSettings() const override;
    void ratePasswordAsked() override { blnNoActivate_ = true; }
    // The rate type chosen (1, 2 or 3).
    int rateType() const;
    bool footerLeaveSkipped() const override { return validationSkipped(); }

    PosWindow window_;
    PosMode mode_;
    qint32 lngCustId_ = 0;
    qint32 lngActId_ = 0;
    qint32 lngSManId_ = 0;
    bool closing_ = false;
    LineGridEditor lines_;
    BillDocument shown_;  // the saved bill on the screen
    SeriesWalk walk_;
    qint32 lngPartyActId_ = 0;

  public:
    // The code column's and the product list's entries (the line editing's).
    bool EnterRetlCode(int row) { return lines_.EnterRetlCode(row); }
    void FillLineFromPrd(qint32 prdId) { lines_.FillLineFromPrd(prdId); }
};

}  // namespace sales::variants
