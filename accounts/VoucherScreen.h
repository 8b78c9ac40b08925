#pragma once
// The frame of the voucher screens: the command bar cmdVchr(0) to
// cmdVchr(8), the prefix and number boxes TxtDocNo(0) and TxtDocNo(1) with
// their series, Up and Down (also Page Up and Page Down in the prefix box),
// the date, the own account with its balance, the cheque fields, the line
// grid Fg with its editors txtGrid and cmbAct laid over the cell, the row
// check, the states and the reset. Each voucher screen is a thin subclass
// that hands over its profile (voucher_profile.h); the save and the rows
// are voucher_save.h's and voucher_store.h's.

#include <QList>
#include <QWidget>

#include "accounts/voucher_accounts.h"
#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "accounts/voucher_save.h"

class QComboBox;
class QHBoxLayout;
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

namespace accounts {

// The grid's columns.
enum VoucherCol {
    vcSr = 0,
    vcCode = 1,
    vcName = 2,
    vcBalance = 3,
    vcAmount = 4,
    vcActId = 5,
    vcUnderActId = 6,
    vcGrpType = 7,
    vcCols = 8
};

// The command bar's buttons, the same index on every voucher screen.
enum VoucherCmd {
    cmdNew = 0,
    cmdEdit = 1,
    cmdDelete = 2,
    cmdSearch = 3,
    cmdPrint = 4,
    cmdSavePrint = 5,
    cmdSave = 6,
    cmdCancel = 7,
    cmdClose = 8
};

class VoucherScreen : public QWidget {
    Q_OBJECT
  public:
    // Browsing: nothing shown; viewing: a saved voucher looked at; new: a
    // new voucher typed; editing: a saved one changed.
    enum class State { Browsing, Viewing, New, Editing };

    explicit VoucherScreen(const VoucherProfile& profile, QWidget* parent = nullptr);
    ~VoucherScreen() override;

    // The voucher shown (0 for none); the search dialogs write it.
    qint32 LngFile1Id = 0;

    const VoucherProfile& profile() const { return profile_; }
    State state() const { return state_; }
    bool Saved() const { return blnSaved; }
    const VoucherLink& link() const { return link_; }

    // The series, stepping and showing.
    void TxtDocNo_Validate(int index);
    void cmdUp_Click();
    void cmdDown_Click();
    void ShowVoucher();
    void ClearVoucher();
    void DTPDate_Validate();

    // The header's accounts, on leaving their boxes; false keeps the focus.
    bool txtActCode_Validate();
    bool cmbActName_Validate();
    bool txtBnkCode_Validate();
    bool cmbBnkName_Validate();

    // The command bar.
    void cmdVchr_Click(int index);
    bool SaveVoucher();
    bool ValidateVoucher();
    // The voucher as the controls hold it, as the save takes it.
    VoucherDocument collectDocument() const;

    // Controls, named as on every voucher screen.
    QLineEdit* TxtDocNo[2] = {nullptr, nullptr};
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QDateEdit* DTPDate = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;
    QLabel* lblBalance = nullptr;
    QLineEdit* txtChqNo = nullptr;
    QDateEdit* dtpCheque = nullptr;
    QLineEdit* txtBnkCode = nullptr;
    QComboBox* cmbBnkName = nullptr;
    QLineEdit* txtRmk = nullptr;
    QLabel* lblTotal = nullptr;
    platform::FlexGrid* Fg = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    platform::GridComboEditor* cmbAct = nullptr;
    QPushButton* cmdVchr[9] = {};

  protected:
    // A kind's own command after the command bar, usable after every reset.
    void addToCommandBar(QPushButton* button);
    // Puts the prefix and number of the voucher last shown or saved back in
    // their boxes, as a print does.
    void showPrintedNumber() { putBackShownNumber(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Building and load (VoucherScreen.cpp).
    void buildControls();
    void buildGrid();
    void placeControls();
    void connectControls();
    void Form_Load();
    void fillLists();
    bool leftByUser() const;
    bool identityEvent(QObject* watched, QEvent* event);

    // Series (VoucherScreen_series.cpp).
    void showNextNumber();
    void numberLeft();
    void startNewVoucher();
    void putBackShownNumber();
    void walk(bool up);
    void closeNav();
    void enableCommands(std::initializer_list<int> on);
    void setState(State state);

    // Header (VoucherScreen_header.cpp).
    bool ownAccountFound(const VoucherAccount& account, QWidget* box);
    static void showInList(QComboBox* list, const VoucherAccount& account);
    void showHeldOwnAccount();
    void clearOwnAccount();
    bool accountBoxLeft(QWidget* box);
    bool settleChangedBoxes();
    QList<QWidget*> accountBoxes() const;
    void chequeFieldsFollowOwnAccount();
    bool ownIsBank() const;
    void showBalance();

    // Grid (VoucherScreen_grid.cpp).
    bool gridEvent(QObject* watched, QEvent* event);
    bool Fg_KeyPress(QKeyEvent* key);
    void Fg_EnterCell(int row, int previousRow);
    void Fg_Leave();
    bool ChkGridRow(int row);
    void txtGrid_Enter();
    void cmbAct_Enter();
    bool commitAccount(const VoucherAccount& account, const QString& refusal);
    void removeRow(int row);
    void addEmptyRowWhenFull();
    void CalcTotal();
    bool totalFitsWith(int row, double amount) const;
    int lastFilledRow() const;
    bool rowFilled(int row) const;
    void showLines(const VoucherDocument& doc);
    void moveTo(int row, int col);

    // Buttons (VoucherScreen_buttons.cpp).
    void editVoucher();
    void cmdDeleteVoucher();
    void cmdSearchVoucher();
    void cmdPrintVoucher();
    void cmdCancelVoucher();
    void cmdCloseScreen();
    bool openPrintDialog();
    void tellSaveFailure(const VoucherSaveOutcome& outcome);
    void setAmountWords();

    QHBoxLayout* commands_ = nullptr;
    QList<QPushButton*> ownCommands_;  // a kind's own, usable after every reset
    const VoucherProfile& profile_;
    State state_ = State::Browsing;
    bool blnNewVchr = false;
    bool blnSaved = false;
    bool blnBillEdit = false;
    bool blnKeyEnter = false;
    bool restoring_ = false;
    bool validating_ = false;  // a box left is being checked
    bool navOpen_ = false;
    QList<qint32> rsNav;
    int navIndex_ = 0;
    VoucherLink link_;
    int lngPrevRow = 0;
    int lngCurRow = 0;
    int editRow_ = 0;
    QLineEdit* amountBox_ = nullptr;  // txtAmt, on the kinds that have it

  protected:
    // What a kind adds to the frame; each hook does nothing of its own.
    // The document the save takes, completed from the kind's own boxes.
    virtual VoucherDocument completeDocument(VoucherDocument doc) const { return doc; }
    // The first check that fails before a save.
    virtual VoucherRefusal refusalOf(const VoucherDocument& doc, bool ownIsBank) const {
        return CheckVoucher(doc, profile_, ownIsBank);
    }
    // Puts the focus on a refused box of the kind's own; false leaves it to
    // the frame.
    virtual bool focusRefused(const VoucherRefusal&) { return false; }
    // After the reset and after a new voucher is accepted; after a voucher
    // is shown; when an edit starts.
    virtual void voucherCleared() {}
    virtual void voucherShown(const VoucherDocument&) {}
    virtual void editStarted() {}
    // The line grid: a key on a cell of the kind's own columns and an Enter
    // in txtGrid there (true: taken), the row check after the frame's, an
    // account chosen for a row, a stored line shown.
    virtual bool lineKey(QKeyEvent*, int /*row*/, int /*col*/) { return false; }
    virtual bool lineEditorEnter(int /*col*/) { return false; }
    virtual bool lineRowChecked(int /*row*/) { return true; }
    virtual void lineAccountChosen(int /*row*/) {}
    virtual void lineShown(int /*row*/, const VoucherLine&) {}
    // The amount box txtAmt of the kinds that type their amount: digits and
    // the point, right-aligned, shown with two decimals once left.
    QLineEdit* buildAmountBox();
    // The figure in the amount box, read whole (0 when empty or refused;
    // the save refuses such a text before it takes the figure).
    double typedAmount() const;
    // Whether the shown voucher may be edited (asked after the password).
    virtual bool mayEdit() { return true; }
    // The refusal of a line of 0.
    virtual QString zeroLineMessage() const { return profile_.zeroLineMessage; }
};

}  // namespace accounts
