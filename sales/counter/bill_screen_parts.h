#pragma once
// What every bill screen has: the document boxes, the customer and salesman
// boxes, the line grid with its editors, the eight footer boxes with the
// totals they drive, the amount received and the payment boxes, the
// last-bill box and the buttons. The counter window and the return window
// inherit it beside their window class, so the controls keep their names;
// each screen builds its parts in its own order (the order of building is the
// order the Enter key walks) and lays them out itself.

#include <QString>
#include <functional>
#include <initializer_list>

#include "core/footer_boxes.h"
#include "platform/ui/twips.h"
#include "sales/bill_save.h"
#include "sales/bill_totals.h"
#include "sales/counter/bill_grid_controller.h"
#include "sales/counter_lists.h"
#include "sales/party_lookup.h"
#include "sales/return_opener.h"
#include "sales/text_bill.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class FlexGrid;
class GridCellEditor;
class GridComboEditor;
}  // namespace platform

namespace sales::counter {
class PayModeCaller;
}  // namespace sales::counter

namespace sales {

// ---- Building helpers of the bill screens ----
// A control of the screen, at least as wide as its place in twips.
template <typename T>
T* makeControl(QWidget* parent, const char* name, int widthTwips = 0) {
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    if (widthTwips > 0) w->setMinimumWidth(platform::TwipsToPixels(widthTwips));
    return w;
}
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int widthTwips = 0);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
// A date box in dd/MM/yyyy with its calendar, never narrower than its date.
QDateEdit* makeDate(QWidget* parent, const char* name);
// The number a box or a label shows (a box's text read whole, 0 for a text
// the reader refuses); the id of a combo's chosen item, 0 for none or the
// first.
double NumberIn(const QLineEdit* box);
double NumberIn(const QLabel* label);
qint32 ChosenId(const QComboBox* combo);
// One row of controls, left to right, the rest of the row empty.
QHBoxLayout* addRow(QVBoxLayout* rows, std::initializer_list<QWidget*> controls);

class BillScreenParts : public BillGridHost {
  public:
    // The screen's grid tells its keys apart by the rules.
    explicit BillScreenParts(const BillGridRules& gridRules) : gridKeys_(*this, *this, gridRules) {}
    // The boxes outlive the parts (the window deletes them after): their
    // signals no longer reach the parts.
    virtual ~BillScreenParts();

    // ---- Controls ----
    // document
    QLabel* lblPrefix = nullptr;
    QLineEdit* TxtDocPrefix = nullptr;
    QLineEdit* TxtDocNo = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QLabel* lblDate = nullptr;
    QDateEdit* DTPDate = nullptr;
    // customer and salesman
    QLabel* Label9 = nullptr;
    QComboBox* CmbParty = nullptr;
    QLineEdit* TxtParty = nullptr;
    QPushButton* cmdNewCust = nullptr;
    QLabel* lblSman = nullptr;
    QLineEdit* txtSalCode = nullptr;
    QComboBox* cmbSalMan = nullptr;
    QCheckBox* chkTaxInvoice = nullptr;
    QLabel* lblRateType = nullptr;
    QComboBox* cmbRateType = nullptr;
    // bar-code strip
    QLabel* lblBarCode = nullptr;
    QLineEdit* txtBarCode = nullptr;
    QLabel* lblPrdName = nullptr;
    QLabel* lblPrdQty = nullptr;
    QLabel* lblMRP = nullptr;
    QLabel* lblRate = nullptr;
    // lines
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbPrd = nullptr;
    platform::GridComboEditor* cmbUnit = nullptr;
    platform::GridComboEditor* cmbPrdTax = nullptr;
    platform::GridComboEditor* cmbComm = nullptr;  // the counter's commission code
    // totals
    QLabel* lblGrossCaption = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* lblTotQty = nullptr;
    QLabel* lblQty = nullptr;
    QLabel* lblDiscount = nullptr;
    QLineEdit* TxtDiscRate = nullptr;
    QLineEdit* TxtDiscVal = nullptr;
    QComboBox* cmbDiscAct = nullptr;
    QLabel* lblSTax = nullptr;
    QLineEdit* TxtSTaxRate = nullptr;
    QLineEdit* TxtSTaxVal = nullptr;
    QLabel* lblAddOth = nullptr;
    QLineEdit* TxtAORate = nullptr;
    QLineEdit* TxtAOVal = nullptr;
    QComboBox* cmbAddOthAct = nullptr;
    QLabel* lblAORmk = nullptr;
    QLineEdit* TxtAORmk = nullptr;
    QLabel* lblLessOth = nullptr;
    QLineEdit* TxtLORate = nullptr;
    QLineEdit* TxtLOVal = nullptr;
    QLabel* lblNetCaption = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblRoundNet = nullptr;
    QLabel* lblNarration = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLabel* lblCustSave = nullptr;
    // amount received and payment
    QLineEdit* txtAmtRec = nullptr;
    QLabel* lblAmtRet = nullptr;
    QLabel* lblBalance = nullptr;
    QLineEdit* txtBalance = nullptr;
    QRadioButton* optCash = nullptr;
    QRadioButton* optCard = nullptr;
    QRadioButton* optCredit = nullptr;
    QLineEdit* txtTenderAmt = nullptr;
    QLineEdit* txtChange = nullptr;
    QLineEdit* txtBankId = nullptr;
    QLineEdit* txtCash = nullptr;
    QLineEdit* txtCard = nullptr;
    QLineEdit* txtCheque = nullptr;
    QLineEdit* txtGiftVoucher = nullptr;
    QLineEdit* txtCardNo = nullptr;
    QLineEdit* txtChNo = nullptr;
    QLineEdit* txtGiftRef = nullptr;
    QLineEdit* txtCardName = nullptr;
    // last bill
    QFrame* Shape1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblLstBillNo = nullptr;
    QLabel* lblLstBillAmt = nullptr;
    // buttons
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdSaveNext = nullptr;
    QPushButton* CmdsavePrint = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdSearch = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* cmdNewBill = nullptr;
    QPushButton* cmdSReturn = nullptr;
    QPushButton* cmdExport = nullptr;
    QProgressBar* pg = nullptr;

    // The change to give or the balance still due, from the amount received.
    void txtAmtRec_Change();

  protected:
    // ---- Building, each in the order the Enter key walks ----
    // The prefix (no quote), the number (digits) and the date.
    void buildDocumentBoxes(QWidget* owner);
    // The customer's and the salesman's name and code boxes.
    enum class BoxOrder { NameFirst, CodeFirst };
    static void makeNameList(QComboBox* list);
    void buildCustomerBoxes(QWidget* owner, BoxOrder order);
    void buildSalesmanBoxes(QWidget* owner, BoxOrder order);
    // The grid and the editors it opens over its cells.
    void buildLineGrid(QWidget* owner, int heightTwips);
    // Gross, quantity and the eight footer boxes with their accounts and the
    // add-other remark (before the less-other pair, or after it).
    void buildFooterBoxes(QWidget* owner, const QString& qtyCaption, bool remarkBeforeLessOther);
    // Net, rounded net and the narration.
    void buildNetAndNarration(QWidget* owner, int narrationTwips);
    void buildAmountReceived(QWidget* owner);
    // The payment's radio buttons and boxes, written by the payment dialog.
    void buildPaymentBoxes(QWidget* owner);
    // The box with the last bill's number and amount.
    void buildLastBillBox(QWidget* owner);
    // The buttons named, in that order, with their usual captions.
    void buildButtons(QWidget* owner, std::initializer_list<const char*> names);

    // The lists of the screen at load: the parties given (read with
    // partiesRead), then the company's salesmen, the products, the units,
    // the charge accounts of the discount and add-other lists, the rate
    // types and the tax types (the first chosen). The lists after a failed
    // read stay empty; the first failure comes back.
    platform::db::Result fillBillLists(const ItemList& parties, platform::db::Result partiesRead);

    // The figure labels of the totals (and the screen's own, after them)
    // are tagged as values and fit the widest figure; the discount and
    // add-other values are tagged as numbers.
    void markFigures(std::initializer_list<QLabel*> ownFigures);

    // The line editing marks the box typed in as the lines.
    friend class LineGridEditor;
    // ---- The footer boxes ----
    // Their texts, what they last applied and the box being typed in.
    core::FooterBoxes footer_;
    // Typing, changing and leaving a box recompute the totals; the amount
    // received shows the change.
    void connectFooter(QObject* context);
    QLineEdit* footerBox(int box) const;
    // The box's code, -1 for a control that is none of them.
    int footerCodeOf(QObject* watched) const;
    // True when the key is refused: only digits, "." and "/", Backspace and
    // Enter reach a box, and a value box takes none while the gross is 0.
    bool footerKeyPress(int box, QKeyEvent* key);
    void footerChanged(int box);
    void footerLeft(int box);
    // Writes the boxes' texts; only the box typed in reacts to its own change,
    // so this starts no new computation.
    void writeFooterBoxes();
    // A saved document's figures into the boxes, each taken as the one its
    // box last applied, so that a box changed or emptied afterwards counts as
    // a change, as on a new document.
    void showSavedFooter(const double (&figures)[core::kFooterBoxes]);
    // A refused key still makes the box the one typed in (the return window).
    bool refusedKeyMarksBox_ = false;

    // A key on a footer box or on the grid; true when it was taken there.
    bool keyOnParts(QObject* watched, QKeyEvent* key);
    // An editor is open over a line's cell: what is typed there (a code that
    // a scanner is still sending) is not in the line yet, and activating the
    // window must not take the cursor from it.
    bool lineEditorOpen() const;
    // The line grid's keys; the steps they take are the screen's.
    BillGridController gridKeys_;

    // ---- A document's lines on the grid ----
    // Writes the grid's rows 1 to rows through writeRow: the document's lines,
    // then the entry row last. For a saved document shown (withBar) the
    // progress bar, laid over the name column of the first line, shows the
    // line being written; it is hidden after the entry row either way.
    void writeGridRows(int rows, const std::function<void(int row)>& writeRow, bool withBar);

    // ---- The totals ----
    // The boxes and the amount received, for the totals' arithmetic.
    void readFooterInto(TotalsInput& in);
    // Quantity, gross, saving, the boxes, net, rounded net and the change.
    void showTotals(const BillTotalsText& t);
    // Before a save: a figure still open in a line's cell taken as Enter
    // takes it; the eight boxes and the amount received read whole, as the
    // save reads them, and the net within the largest figure; the first
    // refused shows its box and takes the focus.
    bool typedFiguresTaken();
    // A text left in a line's cell editor or list and not yet taken by Enter
    // (the save pressed by its key, which leaves the cell open) is taken as
    // Enter takes it; false when the cell refuses it and stays open.
    bool typedCellTaken();

    // ---- Saving ----
    // The payment dialog over the caller's boxes, the card option first
    // putting the rounded net on the card; true when this opening's split was
    // accepted (an earlier bill's answer does not count).
    bool takePayment(counter::PayModeCaller& caller, QWidget* parent, bool& bPayOk);
    // A saved bill's number and net in the last-bill box, the cursor on the
    // salesman code (also when hidden where codeAlways), the number locked.
    void showLastSaved(const SavedKeys& k, bool codeAlways = false);
    // The cursor where a refused check wants it; the party box also when
    // hidden where partyAlways.
    void focusRefusal(const BillCheck& check, bool partyAlways = false);

    // ---- What a save reads ----
    // The payment boxes as the payment dialog left them.
    BillPayment paymentOnScreen() const;
    // The number, the date, the footer's figures, their accounts, the remarks,
    // the rate type and the tax-invoice mark.
    void readFooterFigures(BillToSave& b) const;

    // The bill as the screen shows it, for the 80-column text print.
    TextBill textBillOnScreen(qint16 docId, const QString& custName) const;

    // ---- The customer code and the document search ----
    // Looks the code typed in TxtParty up: an empty box frees the name box,
    // an unknown code is told (refused), a found customer's name is shown and
    // the name box is passed over; a failed read is told by tellFailure.
    // True when the customer was found; *accepted is the box's answer.
    bool lookUpPartyCode(CustomerRow* customer, QString* name, bool* accepted,
                         const std::function<void(const platform::db::DbError&)>& tellFailure);
    // A name or code typed into box (edit its line) and not yet left is
    // checked as leaving the box would check it, so that a save by a key or
    // the button while the box holds the focus saves the party the screen
    // shows; a refusal keeps the focus there.
    static bool typedTaken(QWidget* box, QLineEdit* edit, const std::function<bool()>& check);
    // The name box's text for a customer found by his code: first, middle
    // and last name with a blank between each.
    static QString NameShownForCode(const CustomerRow& customer);
    // The saved document of the kind chosen in the document search; 0 when
    // none was chosen.
    static qint32 SearchSavedDocument(QWidget* owner, qint16 docId, int taxSys);
    // The questions before the saved bill spId is deleted, in order: the
    // edit/delete password, then the number boxes refilled from the stored
    // bill, the commission check (a commission refuses, told) and "Are you
    // sure to delete the bill?". True when the bill may go.
    static bool DeleteAgreed(qint32 spId, const std::function<void()>& rereadNumber,
                             const std::function<void(const platform::db::DbError&)>& tellFailure);
    // The stored prefix and number of the saved bill spId in their boxes
    // (both empty for none).
    void showStoredNumber(qint32 spId);
    // The return window's opening from this bill's party, salesman and date
    // (mode 10); the caller adds its states, ids and itself.
    ReturnOpening returnOpeningOfBill() const;

    // ---- What each screen gives ----
    virtual void recalcTotals() = 0;
    // Leaving a box checks nothing while Cancel or Close is acting.
    virtual bool footerLeaveSkipped() const { return false; }
    // The company's check of a box's value as it is left; false keeps it.
    virtual bool footerValueAccepted(int /*box*/) { return true; }
};

}  // namespace sales
