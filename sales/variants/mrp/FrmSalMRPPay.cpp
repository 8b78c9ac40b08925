/*
 * Builds and runs a sales bill window that has a line grid, footer charges, loyalty points and a
 * payment panel. The constructor creates the widgets, lays them out, connects them and leaves the
 * screen locked and idle; New and Edit then unlock it, and Cancel brings it back. A customer found
 * by code or by name is written into bill_ by showCustomer, and CalcTotals reads the grid and
 * footer into bill_ and footer_ and shows what the calculation returns. Most entry checks hang on
 * focus changes caught in eventFilter, so code that moves the focus, clears boxes or disables
 * controls can set them off. blnNewBill, lngTrnId and leaving_ tell the handlers which state the
 * screen is in.
 */
#include "sales/variants/mrp/FrmSalMRPPay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/pay_split.h"
#include "sales/variants/mrp/mrp_totals.h"

namespace sales::mrp {

using core::ctx;
using platform::MsgBox;

namespace {

// Tag for the grid and its in-cell editors. Some of them, such as txtGrid and CboTaxType, have an
// Enter handler of their own here.
const QString kNoEnter = QStringLiteral("NOENTER");

// Passed to the BillScreenParts base before any member of the form exists, so it must not depend
// on the form. The static is built on the first call and shared by later screens, and a reference
// to it stays good until the program ends.
const BillGridRules& mrpGridRules() {
    static const BillGridRules rules{
        {mcCode, mcName, mcPrdId, mcQty, mcPrice, mcMRP, mcAmount, mcUnit}, false, false};
    return rules;
}

// Null entries are skipped, so a list may name a control that has not been built.
void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls)
        if (w) w->setEnabled(enabled);
}

// The focus moving between a list and its drop-down, or with the window.
bool focusOnItsDropDown(const QFocusEvent* event) {
    // An open popup anywhere in the application counts too, whatever reason the event gives.
    return event->reason() == Qt::PopupFocusReason ||
           event->reason() == Qt::ActiveWindowFocusReason || QApplication::activePopupWidget();
}

// The label starts blank; its text comes later, for instance from ShowPoints or CalcTotals.
QLabel* figure(QWidget* owner, const char* name) {
    return makeLabel(owner, name, QString(), 900);
}

}  // namespace

// The order matters: layOut and connectHandlers use the pointers buildControls fills,
// SetGridLayout reads settings_.carryMode, and SetButtons has to follow LockForm(true) because it
// reopens the few controls that stay live when idle.
FrmSalMRPPay::FrmSalMRPPay(QWidget* parent) : QWidget(parent), BillScreenParts(mrpGridRules()) {
    setWindowTitle(QStringLiteral("vc"));
    buildControls();
    layOut();
    connectHandlers();
    platform::InstallEnterAsTab(this);
    Fg->setRows(2);
    Fg->setTextMatrix(1, mcSr, QStringLiteral("1"));
    // Read-only boxes still take text set from code; they only refuse typing.
    for (QLineEdit* box : {TxtLORate, TxtLOVal, TxtCashPay}) box->setReadOnly(true);
    settings_ = ReadMrpSettings(ctx().intNewId);
    SetGridLayout();
    FillCombos();
    LockForm(true);
    SetButtons();
    TxtDocPrefix->setMaxLength(20);
    TxtParty->setMaxLength(20);
    TxtAORmk->setMaxLength(50);
    txtRmk->setMaxLength(200);
}

FrmSalMRPPay::~FrmSalMRPPay() = default;

// A shown bill not under edit takes no key on its lines.
bool FrmSalMRPPay::gridLocked() const {
    // CmdEdit's enabled state doubles as the "not under edit" flag: unlockForEntry disables it for
    // both New and Edit. Enabling the button during an edit would lock the lines.
    return !blnNewBill && CmdEdit->isEnabled();
}

// The customer's id is kept as text in the tag of TxtParty. An empty tag converts to 0, which
// means no customer.
qint32 FrmSalMRPPay::customerId() const {
    return platform::Tag(TxtParty).toInt();
}

// ---- Building -----------------------------------------------------------------

void FrmSalMRPPay::buildControls() {
    buildDocumentBoxes(this);
    lblDate = makeLabel(this, "lblDate", QStringLiteral("Date"));
    DTPDate = makeDate(this, "DTPDate");
    // CmbParty must come out of this call editable, since lineEdit() is null for a plain list and
    // the loop below uses it.
    buildCustomerBoxes(this, BoxOrder::CodeFirst);
    // The apostrophe never reaches the customer boxes.
    for (QLineEdit* box : {TxtParty, CmbParty->lineEdit()})
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
    LblAddress = makeLabel(this, "LblAddress", QString(), 3000);
    buildLineGrid(this, 3200);
    CboTaxType = makeControl<QComboBox>(this, "CboTaxType");
    CboTaxType->hide();
    cmdDistrib = makeButton(this, "cmdDistrib", QStringLiteral("Distribute Globally"));
    buildFooterBoxes(this, QStringLiteral("Total Quantity :"), true);
    lblLessOth->setText(QStringLiteral("Scheme Discount"));
    buildNetAndNarration(this, 4000);
    lblAmtTxtCaption = makeLabel(this, "lblAmtTxtCaption", QStringLiteral("Amount In Words :"));
    lblAmtTxt = makeLabel(this, "lblAmtTxt", QString(), 6000);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    LblErlPnts = figure(Frame1, "LblErlPnts");
    LblErnBill = figure(Frame1, "LblErnBill");
    LblTotPnts = figure(Frame1, "LblTotPnts");
    buildPaymentPanel();
    buildButtons(this, {"CmdNew", "CmdEdit", "CmdDelete", "CmdSearch", "CmdPrint", "CmdCancel",
                        "CmdClose", "cmdUp", "cmdDown"});
    CmdSearch->setText(QStringLiteral("Sea&rch"));
    CmdCancel->setText(QStringLiteral("&Cancel"));
    CmdPay = makeButton(this, "CmdPay", QStringLiteral("Pa&yment (F12)"));
    CmdHold = makeButton(this, "CmdHold", QStringLiteral("&Hold"));
    CmdUnhold = makeButton(this, "CmdUnhold", QStringLiteral("&UnHold"));
}

void FrmSalMRPPay::buildPaymentPanel() {
    FrPay = new QGroupBox(QStringLiteral("Payment Information"), this);
    FrPay->setObjectName(QStringLiteral("FrPay"));
    // Each entry holds the address of a member pointer, so the loop both creates the box and
    // stores it in the form. Only the first entry spells out the pair type; the others follow it.
    for (auto [box, name] : {std::pair{&TxtCashPay, "TxtCashPay"},
                             {&TxtCardPay, "TxtCardPay"},
                             {&txtCardName, "txtCardName"},
                             {&txtCardNo, "txtCardNo"},
                             {&TxtChqPay, "TxtChqPay"},
                             {&txtChqNo, "txtChqNo"},
                             {&TxtPayGV, "TxtPayGV"},
                             {&TxtPayCLP, "TxtPayCLP"},
                             {&TxtRCNNo, "TxtRCNNo"},
                             {&TxtPayOth, "TxtPayOth"},
                             {&TxtTender, "TxtTender"},
                             {&TxtAmtRet, "TxtAmtRet"}})
        *box = makeControl<QLineEdit>(FrPay, name, 900);
    // The pattern admits digits, points and slashes in any mixture: "100/50" can be typed, "-5"
    // cannot. It does not make the text a valid number.
    for (QLineEdit* amount :
         {TxtCashPay, TxtCardPay, TxtChqPay, TxtPayGV, TxtPayCLP, TxtPayOth, TxtTender, TxtAmtRet})
        amount->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9./]*")), amount));
    txtCardName->setMaxLength(20);
    txtCardNo->setMaxLength(20);
    txtChqNo->setMaxLength(12);
    CboBank = makeControl<QComboBox>(FrPay, "CboBank", 2000);
    // Free text can be typed here, so CboBank_Validate checks the entry when the focus leaves.
    CboBank->setEditable(true);
    LblTotPaid = figure(FrPay, "LblTotPaid");
    LblNetPay = figure(FrPay, "LblNetPay");
    lblCarriedCaption = makeLabel(FrPay, "lblCarriedCaption", QStringLiteral("Carried :"));
    LblCarried = figure(FrPay, "LblCarried");
    lblNetPayableCaption =
        makeLabel(FrPay, "lblNetPayableCaption", QStringLiteral("Net Payable :"));
    LblNetPayable = figure(FrPay, "LblNetPayable");
    lblBalanceCaption = makeLabel(FrPay, "lblBalanceCaption", QStringLiteral("Balance :"));
    lblBalance = figure(FrPay, "lblBalance");
    lblAmtRetCaption = makeLabel(FrPay, "lblAmtRetCaption", QStringLiteral("Amount Returned :"));
    lblAmtRet = figure(FrPay, "lblAmtRet");
    CmdSave = makeButton(FrPay, "CmdSave", QStringLiteral("&Save"));
    // In a button text "&&" shows one ampersand, while a single "&" marks the shortcut letter,
    // here the "a" of Save.
    CmdsavePrint = makeButton(FrPay, "CmdsavePrint", QStringLiteral("S&ave && Print(F12)"));
    CmdCancelPay = makeButton(FrPay, "CmdCancelPay", QStringLiteral("Cancel"));
    // For captions that no member keeps because nothing changes them later. Those that
    // SetGridLayout shows or hides are members instead.
    const auto caption = [this](const char* name, const char* text) {
        return makeLabel(FrPay, name, QLatin1String(text));
    };
    auto* rows = new QVBoxLayout(FrPay);
    addRow(rows, {caption("lblCashCaption", "Cash :"), TxtCashPay, LblTotPaid,
                  caption("lblNetPayCaption", "Net Amount :"), LblNetPay});
    addRow(rows,
           {caption("lblCardCaption", "Card :"), TxtCardPay, caption("lblCardNameCaption", "Name"),
            txtCardName, caption("lblCardNoCaption", "Number"), txtCardNo});
    addRow(rows, {caption("lblChqCaption", "Cheque :"), TxtChqPay, caption("lblChqNoCaption", "No"),
                  txtChqNo, caption("lblBankCaption", "Bank Name"), CboBank});
    addRow(rows, {caption("lblGVCaption", "Gift Voucher :"), TxtPayGV,
                  caption("lblCLPCaption", "CLP :"), TxtPayCLP, caption("lblRCNCaption", "No"),
                  TxtRCNNo, caption("lblPayOthCaption", "Pay Other :"), TxtPayOth});
    addRow(rows, {lblCarriedCaption, LblCarried, lblNetPayableCaption, LblNetPayable,
                  lblBalanceCaption, lblBalance});
    addRow(rows, {caption("lblTenderCaption", "Tender Amount :"), TxtTender,
                  caption("lblChangeCaption", "Change :"), lblAmtRet, lblAmtRetCaption, TxtAmtRet});
    addRow(rows, {CmdSave, CmdsavePrint, CmdCancelPay});
}

void FrmSalMRPPay::layOut() {
    platform::SetTwipsGeometry(this, 0, 20, 11910, 7110);
    auto* rows = new QVBoxLayout(this);
    addRow(rows, {lblPrefix, TxtDocPrefix, TxtDocNo, cmdUp, cmdDown, lblDate, DTPDate});
    addRow(rows, {TxtParty, Label9, CmbParty, LblAddress});
    // The stretch factor gives the grid the spare height when the window grows.
    rows->addWidget(Fg, 1);
    addRow(rows, {cmdDistrib, lblGrossCaption, LblGross, lblTotQty, lblQty});
    addRow(rows, {lblDiscount, TxtDiscRate, TxtDiscVal, lblSTax, TxtSTaxRate, TxtSTaxVal, lblAddOth,
                  TxtAORate, TxtAOVal, lblAORmk, TxtAORmk});
    addRow(rows, {lblLessOth, TxtLORate, TxtLOVal, lblNetCaption, LblNet, lblRoundNet});
    auto* points = new QHBoxLayout(Frame1);
    for (auto [name, caption, label] : {std::tuple{"lblErlCaption", "Earlier Points", LblErlPnts},
                                        {"lblErnCaption", "Earn In this Bill", LblErnBill},
                                        {"lblTotCaption", "Total Points", LblTotPnts}}) {
        points->addWidget(makeLabel(Frame1, name, QLatin1String(caption)));
        points->addWidget(label);
    }
    addRow(rows, {lblAmtTxtCaption, lblAmtTxt});
    addRow(rows, {lblNarration, txtRmk, Frame1});
    // The panel sits in the same layout as the rest, so while it is hidden it takes no room.
    rows->addWidget(FrPay);
    addRow(rows, {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdPay, CmdHold, CmdUnhold,
                  CmdCancel, CmdClose});
    // The footer's account lists are the counter's; this bill has none.
    for (QWidget* w : {static_cast<QWidget*>(cmbDiscAct), static_cast<QWidget*>(cmbAddOthAct)})
        w->hide();
}

void FrmSalMRPPay::connectHandlers() {
    connect(CmdNew, &QPushButton::clicked, this, &FrmSalMRPPay::CmdNew_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmSalMRPPay::CmdEdit_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmSalMRPPay::CmdCancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmSalMRPPay::CmdClose_Click);
    connect(CmdHold, &QPushButton::clicked, this, &FrmSalMRPPay::CmdHold_Click);
    connect(CmdPay, &QPushButton::clicked, this, &FrmSalMRPPay::CmdPay_Click);
    connect(CmdCancelPay, &QPushButton::clicked, this, &FrmSalMRPPay::CmdCancelPay_Click);
    connect(cmdDistrib, &QPushButton::clicked, this, &FrmSalMRPPay::cmdDistrib_Click);
    connectPaymentPanel();
    connectLists();
    connectSave();
    connectSaved();
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmSalMRPPay::TxtDocPrefix_Validate);
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        DTPDate->setDate(core::FitFinDate(ctx().dtYrStart, ctx().dtYrEnd, DTPDate->date()));
    });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, &FrmSalMRPPay::txtGrid_Enter);
    // eventFilter sees the events of a control only if the filter is installed on it; a new check
    // there needs its control watched as well.
    for (QObject* watched : {static_cast<QObject*>(Fg), static_cast<QObject*>(CboTaxType),
                             static_cast<QObject*>(TxtParty), static_cast<QObject*>(CmbParty)})
        watched->installEventFilter(this);
    gridKeys_.connectGrid(this);
    connectFooter(this);
    for (int box = 0; box < core::kFooterBoxes; ++box) footerBox(box)->installEventFilter(this);
    // Cancel, Close and the panel's Cancel check nothing as the focus leaves.
    for (QPushButton* b : {CmdCancel, CmdClose, CmdCancelPay}) b->setFocusPolicy(Qt::NoFocus);
}

void FrmSalMRPPay::SetGridLayout() {
    LblTotPaid->hide();
    // Mode 0 hides the eight carry controls and mode 1 shows them; with another value they stay as
    // they were built.
    if (settings_.carryMode == 0 || settings_.carryMode == 1) {
        const bool shown = settings_.carryMode == 1;
        const QList<QWidget*> carry = {lblNetPayableCaption, LblNetPayable,     lblCarriedCaption,
                                       LblCarried,           lblBalanceCaption, lblBalance,
                                       lblAmtRetCaption,     TxtAmtRet};
        for (QWidget* w : carry) w->setVisible(shown);
    }
    markFigures(
        {LblErlPnts, LblErnBill, LblTotPnts, LblTotPaid, LblCarried, LblNetPay, LblNetPayable});
    Fg->setFormatString(MrpFormatString());
    // Set after the format string and before the widths, so that each hidden column exists when
    // its width is made 0.
    Fg->setCols(kMrpCols);  // the last two columns have no heading
    for (int col : MrpHiddenColumns()) Fg->setColWidth(col, 0);
    for (QWidget* w : {static_cast<QWidget*>(txtGrid), static_cast<QWidget*>(cmbPrd),
                       static_cast<QWidget*>(cmbUnit), static_cast<QWidget*>(CboTaxType),
                       static_cast<QWidget*>(Fg)})
        platform::SetTag(w, kNoEnter);
}

void FrmSalMRPPay::FillCombos() {
    for (const MrpListCustomer& c : ListCustomers(ctx().intNewId))
        CmbParty->addItem(c.text, c.cntId);
    // Qt selects the first item added to an empty list, so the selection is taken off again;
    // otherwise the screen would open with a customer already named. The bank list below needs the
    // same.
    CmbParty->setCurrentIndex(-1);
    for (const ListItem& unit : ReadUnits(nullptr)) cmbUnit->addItem(unit.text, unit.id);
    // Ids count from 1 and the array from 0, so id 1 carries kMrpTaxTypes[0].
    for (int id = 1; id <= kMrpTaxTypes.size(); ++id) CboTaxType->addItem(kMrpTaxTypes[id - 1], id);
    for (const ListItem& bank : ReadBankAccounts(nullptr))
        CboBank->addItem(bank.text.trimmed(), bank.id);
    CboBank->setCurrentIndex(-1);
}

// Every control but the labels and frames takes input or not.
void FrmSalMRPPay::LockForm(bool locked) {
    // Only direct children are visited here. The group boxes are skipped because disabling one
    // would disable its labels too, and labels stay enabled so that their figures are not greyed.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)) continue;
        w->setEnabled(!locked);
    }
    // This search goes down through all levels of the two frames, so it also reaches the line edit
    // inside CboBank.
    for (QGroupBox* box : {Frame1, FrPay})
        for (QWidget* w : box->findChildren<QWidget*>())
            if (!qobject_cast<QLabel*>(w)) w->setEnabled(!locked);
}

// The idle state.
void FrmSalMRPPay::SetButtons() {
    // Runs after LockForm(true) when the screen is set up or cancelled; the other way round these
    // controls would be shut again.
    enableAll({cmdUp, cmdDown, TxtDocNo, TxtDocPrefix, CmdNew, CmdClose, CmdSearch, CmdCancel,
               CmdCancelPay},
              true);
    // The Edit button shows only for user id -1.
    CmdEdit->setVisible(ctx().intUserId == -1);
    FrPay->hide();
    // LockForm sets the panel's children but not the panel itself, and children of a disabled box
    // stay disabled whatever is set on them.
    FrPay->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(txtGrid), static_cast<QWidget*>(cmbPrd),
                       static_cast<QWidget*>(cmbUnit)})
        w->hide();
    // The customer tag, the list text, the ids, bill_ and footer_ are reset together. A tag left
    // behind would make customerId() return the previous customer for the next bill.
    platform::SetTag(TxtParty, QString());
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    partyListText_.clear();
    lngTrnId = 0;
    lngPartyActId = 0;
    blnNewBill = false;
    bill_ = MrpBill{};
    footer_ = core::FooterBoxes{};
    platform::db::Result read;
    // ClearForm empties the prefix box, so callers run it before SetButtons; afterwards it would
    // wipe the prefix filled in here.
    TxtDocPrefix->setText(LatestPrefix(ctx().intNewId, ctx().intOldId, &read));
    TellStepFailure(QStringLiteral("(Setting default) "), read);
}

void FrmSalMRPPay::ClearForm() {
    // The parent test leaves out line edits that belong to other widgets, such as the editor
    // inside an editable list.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box->parent() == this || box->parent() == FrPay) box->clear();
    // Captions keep their text: only labels tagged "val", in upper or lower case, are emptied. The
    // address and the amount in words are cleared by name below.
    for (QLabel* label : findChildren<QLabel*>())
        if (platform::Tag(label).compare(QLatin1String("val"), Qt::CaseInsensitive) == 0)
            label->clear();
    LblAddress->clear();
    lblAmtTxt->clear();
    // Two rows are the heading at row 0 and one blank line at row 1.
    Fg->setRows(2);
    Fg->setRowTexts(1, MrpRowTexts(MrpLine{}, 1));
}

// ---- Commands -----------------------------------------------------------------

void FrmSalMRPPay::CmdNew_Click() {
    // A bill shown goes first.
    if (lngTrnId > 0) {
        ClearForm();
        SetButtons();
    }
    // Has to come after SetButtons, which replaces bill_ with an empty one and so would drop the
    // prefix and number stored here.
    TxtDocPrefix_Validate();
    // A number of no bill yet: the new bill.
    enterNewBill();
    // setText moves no focus, so the check that normally runs on leaving the box is called
    // directly. It follows enterNewBill because ShowPoints, reached through it, reads blnNewBill.
    TxtParty->setText(kWalkInCode);
    TxtParty_Validate();
}

// New and Edit open the bill for entry; its number and the commands that
// leave it stay shut.
void FrmSalMRPPay::unlockForEntry() {
    // Everything is opened first and the exceptions shut after; in the reverse order LockForm
    // would open them again.
    LockForm(false);
    enableAll(
        {TxtDocPrefix, TxtDocNo, cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
}

void FrmSalMRPPay::enterNewBill() {
    unlockForEntry();
    DTPDate->setDate(core::Today());
    blnNewBill = true;
    Fg->setRow(1);
    Fg->setCol(mcCode);
    Fg->setFocus();
}

void FrmSalMRPPay::CmdEdit_Click() {
    // A refused password returns before anything is unlocked, and the bill stays as shown.
    if (!login::ChkEdtDelPass(ctx().intUserId)) return;
    unlockForEntry();
    for (QWidget* editor : {static_cast<QWidget*>(txtGrid), static_cast<QWidget*>(cmbPrd)})
        editor->hide();
    // lngTrnId is kept, so ShowPoints passes the id of the bill being edited and not 0.
    blnNewBill = false;
    DTPDate->setFocus();
}

void FrmSalMRPPay::CmdCancel_Click() {
    // Hiding, clearing and disabling controls can move the focus, and the focus-out checks would
    // then run on half-cleared boxes. leaving_ holds them off until the focus rests on the prefix
    // box.
    leaving_ = true;
    lngTrnId = 0;
    FrPay->hide();
    ClearForm();
    LockForm(true);
    SetButtons();
    TxtDocPrefix->setFocus();
    blnNewBill = false;
    leaving_ = false;
}

void FrmSalMRPPay::CmdClose_Click() {
    FrPay->hide();
    // The bill is cancelled before the question is asked, so a No leaves the idle screen and not
    // the bill. No is the default button.
    CmdCancel_Click();
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) ==
        platform::vbYes)
        core::CloseScreen(this);
}

void FrmSalMRPPay::CmdHold_Click() {
    // Holding saves and clears nothing: this window keeps its bill as it stands while the screen
    // is requested again by name.
    core::OpenScreenByName(QStringLiteral("FrmSalMRPPay"), {}, true);
}

void FrmSalMRPPay::functionKey(int key) {
    if (key == Qt::Key_F2) {
        CmdEdit_Click();
    } else if (key == Qt::Key_F12) {
        // With the panel open F12 saves and prints; otherwise it stands for the Payment button,
        // and does nothing while that button is disabled.
        if (FrPay->isVisible())
            CmdsavePrint_Click();
        else if (CmdPay->isEnabled())
            CmdPay_Click();
    }
}

bool FrmSalMRPPay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F12 || key->key() == Qt::Key_F2) {
            functionKey(key->key());
            // Returning true stops the key here. Passed on, it could climb to keyPressEvent and
            // run the same command twice.
            return true;
        }
        // The shared bill parts get the key first, then the panel and the prefix box; the first to
        // take it ends the search.
        if (keyOnParts(watched, key)) return true;
        if (panelArrowKey(watched, key->key()) || prefixKey(watched, key->key())) return true;
        if (watched == CboTaxType &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            CboTaxType_Enter();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) panelFocusIn(watched);
    // The focus coming back from the list's own drop-down opens nothing.
    if (event->type() == QEvent::FocusIn && (watched == cmbPrd || watched == cmbUnit) &&
        !focusOnItsDropDown(static_cast<QFocusEvent*>(event)))
        listGotFocus(static_cast<QComboBox*>(watched));
    // A failed check puts the focus back and returns true, so the list never receives the
    // focus-out event. Moves to its own drop-down or to another window are not treated as leaving,
    // and leaving_ keeps Cancel from being blocked.
    if (event->type() == QEvent::FocusOut && !leaving_ &&
        !focusOnItsDropDown(static_cast<QFocusEvent*>(event))) {
        // A name of no product or unit keeps the list open with the focus.
        if (watched == cmbPrd && !cmbPrd_Validate()) {
            cmbPrd->setFocus();
            return true;
        }
        if (watched == cmbUnit && !cmbUnit_Validate()) {
            cmbUnit->setFocus();
            return true;
        }
    }
    // The walk-in customer needs no more: the cursor goes on to the lines.
    if (event->type() == QEvent::FocusIn && watched == TxtParty &&
        TxtParty->text() == kWalkInCode && Fg->isEnabled())
        Fg->setFocus();
    // Unlike the product and unit lists above, these controls still receive their focus-out event;
    // a failed check only calls the focus back.
    if (event->type() == QEvent::FocusOut && !leaving_) {
        if (watched == Fg) gridLeft();
        if (watched == TxtParty && !TxtParty_Validate()) TxtParty->setFocus();
        if (watched == CmbParty && !CmbParty_Validate()) CmbParty->setFocus();
        if (watched == CboBank && !CboBank_Validate()) CboBank->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// F12 and F2 that no control took.
// The grid left for another control of the screen: a line that fails the
// row check keeps the focus (Cancel and Close take none).
void FrmSalMRPPay::gridLeft() {
    QWidget* next = QApplication::focusWidget();
    // No check is made when the focus has left the application, gone to one of the grid's own
    // editors, or moved to a widget outside this form, such as a dialog.
    if (!next || next == txtGrid || next == CboTaxType || !isAncestorOf(next)) return;
    if (!CheckRowAmount(Fg->Row())) Fg->setFocus();
}

// Takes the keys a child widget ignored and passed up to the form. Those pressed on watched
// controls were already used up in eventFilter.
void FrmSalMRPPay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F12 || event->key() == Qt::Key_F2)
        functionKey(event->key());
    else
        QWidget::keyPressEvent(event);
}

void FrmSalMRPPay::closeEvent(QCloseEvent* event) {
    // Closes without asking; the question belongs to CmdClose_Click.
    event->accept();
}

// ---- Header -------------------------------------------------------------------

void FrmSalMRPPay::TxtDocPrefix_Validate() {
    // The number follows from the prefix, so it is fetched again after each edit of the prefix,
    // and the box and bill_ are set from the same value to keep them in step.
    const qint64 next = NextMrpNumber(TxtDocPrefix->text(), ctx().intNewId, ctx().intOldId);
    TxtDocNo->setText(QString::number(next));
    bill_.header.prefix = TxtDocPrefix->text();
    bill_.header.docNo = next;
}

bool FrmSalMRPPay::TxtParty_Validate() {
    // An empty code passes, leaving the current customer as it is, so the user can go on and
    // choose by name.
    if (TxtParty->text().trimmed().isEmpty()) return true;
    const MrpCustomer c = CustomerByCode(TxtParty->text(), ctx().intNewId);
    if (c.cntId == 0) {
        MsgBox(QStringLiteral("Code not found"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        // False makes eventFilter return the focus to the code box.
        return false;
    }
    blnAddingCust = false;
    showCustomer(c, true);
    return true;
}

bool FrmSalMRPPay::CmbParty_Validate() {
    const QString text = CmbParty->currentText();
    // partyListText_ holds the last accepted text, so leaving the box unchanged costs no look-up.
    if (text == partyListText_) return true;
    if (text.trimmed().isEmpty()) {
        TxtParty->clear();
        platform::SetTag(TxtParty, QString());
        partyListText_.clear();
        return true;
    }
    const auto itemId = static_cast<qint32>(core::ShownItemId(CmbParty));
    const MrpCustomer c = CustomerByName(text, itemId, ctx().intNewId);
    // An unknown name takes two passes. The first opens the customer master and returns false,
    // which brings the focus back with partyListText_ unchanged; the next time the box is left the
    // name is looked up again and, if found now, is added to the list and shown.
    if (c.cntId == 0) {
        blnAddingCust = true;
        AddCustomer(text);
        return false;
    }
    // A customer added in the master joins the list as typed, in capitals.
    if (blnAddingCust) CmbParty->addItem(text.toUpper());
    blnAddingCust = false;
    showCustomer(c, false);
    return true;
}

void FrmSalMRPPay::AddCustomer(const QString& name) {
    counter::FrmCNTMst master(this);
    master.PresetName(name);
    // Returns once the dialog is closed and reports no result; whether a customer was added shows
    // only at the next look-up.
    master.ShowModal();
}

void FrmSalMRPPay::showCustomer(const MrpCustomer& c, bool byCode) {
    // The tag is set first because ShowPoints, at the end, finds the customer through it.
    platform::SetTag(TxtParty, QString::number(c.cntId));
    // Only the box the user did not type in is filled: a code brings the name, a name brings the
    // code.
    if (byCode)
        CmbParty->setEditText(c.listName);
    else
        TxtParty->setText(c.code);
    lngPartyActId = c.actId;
    LblAddress->setText(c.address);
    bill_.header.cntId = c.cntId;
    bill_.header.partyActId = c.actId;
    bill_.header.partyCode = c.code;
    // The customer's names between single blanks, as accounts are named.
    bill_.header.partyName = c.listName.simplified();
    // Read back from the box after it is filled, so that CmbParty_Validate finds the same text and
    // does not look the customer up again.
    partyListText_ = CmbParty->currentText();
    ShowPoints();
}

void FrmSalMRPPay::ShowPoints() {
    // A new bill passes 0 since it has no saved id yet; a saved one passes its own.
    bill_.points.earlier =
        EarlierPoints(customerId(), ctx().intNewId, DTPDate->date(), blnNewBill ? 0 : lngTrnId);
    // CalcTotals reads the earlier points back from this label, so the label is input to the
    // totals as well as display.
    LblErlPnts->setText(core::FmtAmt(bill_.points.earlier));
    LblTotPnts->setText(core::FmtAmt(bill_.points.total()));
}

// Every figure under the lines from the grid and the boxes; a failed
// look-up is shown and the figures after it still follow.
void FrmSalMRPPay::CalcTotals() {
    // The lines are rebuilt from the grid on each call, starting at row 1 below the heading, so
    // changes made to bill_.lines elsewhere do not survive.
    bill_.lines.clear();
    for (int row = 1; row < Fg->Rows(); ++row) bill_.lines << lineAt(row);
    MrpTotalsInput in{bill_.lines,
                      footer_,
                      DTPDate->date(),
                      ctx().intNewId,
                      core::NumVal(LblErlPnts->text()),
                      core::NumVal(LblCarried->text())};
    const MrpTotals t = CalcMrpTotals(in);
    lblQty->setText(t.qty);
    LblGross->setText(t.gross);
    // The calculated boxes replace footer_ before writeFooterBoxes runs, and they are also the
    // starting point of the next calculation.
    footer_ = t.boxes;
    writeFooterBoxes();
    LblNet->setText(t.net);
    lblRoundNet->setText(t.roundNet);
    lblAmtTxt->setText(t.amountInWords);
    // bill_ keeps the earned points as a number, while the label gets the text already formatted
    // by the calculation.
    bill_.points.earned = t.earnedValue;
    LblErnBill->setText(t.earned);
    LblTotPnts->setText(t.totalPoints);
    LblNetPay->setText(t.netPay);
    LblNetPayable->setText(t.netPayable);
    if (!t.error.isEmpty())
        MsgBox(t.error, platform::vbInformation, QStringLiteral("Informative message"));
}

// Registers a function that makes a new, parentless form for each request. The name has to match
// the one CmdHold_Click opens.
void RegisterMrpScreens() {
    core::RegisterScreen(
        QStringLiteral("FrmSalMRPPay"),
        [](const core::ScreenRequest&) { return new FrmSalMRPPay(); }, true);
}

}  // namespace sales::mrp
