/*
 * Runs the behaviour that the counter billing windows share: building and wiring the controls,
 * starting and numbering bills, gathering totals, and steering focus and keys. A derived
 * constructor calls load(), which ends with a fresh bill on screen; Cancel returns to that state
 * through SetNewBill, and Edit unlocks a shown bill. Changes to the lines come through LineChanged
 * to CalcTotals. Column positions depend on window_, so cells are reached through the mapping
 * functions, while the mode worked out from window_ and intDecide governs numbering and layout.
 */
#include "sales/variants/frame/PosScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_boxes.h"
#include "core/ui/typed_check.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/focus_frame.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "printing/print_lookups.h"
#include "sales/bill_store.h"
#include "sales/bill_totals.h"
#include "sales/counter_lists.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// A twip is 1/1440 inch, so this is just under four inches, or 380 pixels at 96 pixels to the
// inch.
constexpr int kTransferGridTwips = 5700;

// The rules are built once per window kind and kept in statics, so the returned reference stays
// valid for as long as the program runs. Any window other than Pos gets the common window's
// columns.
const BillGridRules& rulesOf(PosWindow window) {
    const auto rules = [](PosWindow w) {
        const auto col = [w](int lineCol) { return PosGridColumn(w, lineCol); };
        return BillGridRules{{col(colRetlCode), col(colPrdName), col(colPrdId), col(colQty),
                              col(colRate), col(colMRP), col(colAmount), col(colUnit)},
                             false,
                             false};
    };
    static const BillGridRules pos = rules(PosWindow::Pos);
    static const BillGridRules commonWindow = rules(PosWindow::CommonWindow);
    return window == PosWindow::Pos ? pos : commonWindow;
}

// The two functions map columns in opposite directions and must stay inverse to each other. They
// capture the window by value, so the table can outlive this call.
LineGridTable tableOf(PosWindow window) {
    return {[window](int col) { return PosShortColumn(window, col); },
            [window](int shortCol) { return PosGridColumnOfShort(window, shortCol); }};
}

// Shows or hides (setVisible), enables or disables (setEnabled) each
// control the screen has.
void setEach(std::initializer_list<QWidget*> controls, void (QWidget::*set)(bool), bool on) {
    for (QWidget* w : controls)
        if (w) (w->*set)(on);
}
void showAll(std::initializer_list<QWidget*> controls, bool shown) {
    setEach(controls, &QWidget::setVisible, shown);
}
void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    setEach(controls, &QWidget::setEnabled, enabled);
}

// The apostrophe never reaches these boxes.
void noApostrophe(QLineEdit* box) {
    // The pattern also matches an empty text, so an emptied box is still acceptable input and
    // still emits editingFinished, on which its check depends. The box owns the validator.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
}

}  // namespace

void PosScreen::EnableEach(std::initializer_list<QWidget*> controls, bool enabled) {
    enableAll(controls, enabled);
}

// A row of the controls the screen has (a screen without one of them passes
// a null).
void PosScreen::addControlRow(std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
        if (control) row->addWidget(control);
    // The stretch takes up the spare width, so the controls stay together at the left.
    row->addStretch();
    rows_->addLayout(row);
}

// load() is not called here: during this constructor its virtual calls would not reach the derived
// class. Each derived constructor has to call it.
PosScreen::PosScreen(PosWindow window, int decide, QWidget* parent)
    : QWidget(parent),
      BillScreenParts(rulesOf(window)),
      intDecide(decide),
      window_(window),
      lines_(*this, *this, tableOf(window)) {
    refusedKeyMarksBox_ = true;
    platform::OnActivation(this, [this] { Form_Activate(); });
}

PosScreen::~PosScreen() {
    // connectHandlers put the filter on the whole application, so it is taken off before the
    // members that eventFilter uses are destroyed.
    qApp->removeEventFilter(this);
}

void PosScreen::StepFailed(const QString& tag, const db::DbError& e) {
    // The tag is joined on as it stands, so callers end it with a space.
    MsgBox(tag + e.description + " " + QString::number(e.number) + " " + e.source,
           platform::vbExclamation, QStringLiteral("Informative message"));
}

// ---- Building -----------------------------------------------------------------

void PosScreen::load() {
    // The order matters. The controls must exist before they are laid out and connected, and
    // SetGrid measures cmbPrd. SetDocMode sets mode_, which SetNewBill reads for the prefix and
    // the number, and FillLists must run before SetNewBill can find the walk-in customer in the
    // list.
    buildControls();
    buildOwnControls();
    layOut();
    connectHandlers();
    platform::InstallEnterAsTab(this);
    settings_ = ReadCounterSettings(kCashBillDocId);
    if (!settings_.blnNoPrdDrop) platform::DropDownOnFocus(cmbPrd);
    SetGrid();
    // The company's customisation comes before the mode's layout, which
    // it never shows again.
    ownLoadSteps();
    SetDocMode();
    markFigures({});
    FillLists();
    SetNewBill();
    TxtDocNo->setEnabled(false);
    TxtDocPrefix->setEnabled(false);
    cmbPrdTax->hide();
    TxtDocPrefix->setMaxLength(20);
    TxtParty->setMaxLength(20);
    ShowLastBill();
    printing::SetPrintFolder(ctx().intNewId);
}

void PosScreen::buildControls() {
    Label1 = makeLabel(this, "Label1", QStringLiteral("Doc"));
    buildDocumentBoxes(this);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Doc No"));
    Label4 = makeLabel(this, "Label4", QStringLiteral("Date"));
    DTPDate = makeDate(this, "DTPDate");
    chkTaxInvoice = makeControl<QCheckBox>(this, "chkTaxInvoice");
    chkTaxInvoice->setText(QStringLiteral("Tax Invoice"));
    buildCustomerBoxes(this, BoxOrder::CodeFirst);
    buildSalesmanBoxes(this, BoxOrder::CodeFirst);
    for (QLineEdit* box : {TxtParty, txtSalCode}) noApostrophe(box);
    for (QComboBox* list : {CmbParty, cmbSalMan}) noApostrophe(list->lineEdit());
    Label7 = makeLabel(this, "Label7", QStringLiteral("Bar code"));
    txtBarCode = makeControl<QLineEdit>(this, "txtBarCode", 1800);
    buildProductStrip();
    lblRateType = makeLabel(this, "lblRateType", QStringLiteral("Rate Type"));
    cmbRateType = makeControl<QComboBox>(this, "cmbRateType");
    buildLineGrid(this, 3600);
    buildFooterBoxes(this, QStringLiteral("Tot Qty"), false);
    buildNetAndNarration(this, 4000);
    Label13_1 = makeLabel(this, "Label13_1", QStringLiteral("Sale Amount"));
    lblCustSavCaption = makeLabel(this, "lblCustSav8", QStringLiteral("Customer's saving"));
    lblCustSave = makeLabel(this, "lblCustSave", QString(), 900);
    buildAmountReceived(this);
    buildPaymentBoxes(this);
    buildLastBillBox(this);
    buildButtons(this, {"CmdSave", "CmdSaveNext", "CmdsavePrint", "CmdPrint", "CmdEdit",
                        "CmdSearch", "CmdCancel", "CmdDelete", "CmdNew", "CmdClose", "cmdNewBill",
                        "cmdExport", "cmdUp", "cmdDown"});
    // In no row: it lies over the grid while a saved bill's lines come in.
    pg = makeControl<QProgressBar>(this, "pg", 2000);
    LabTemp = makeLabel(this, "LabTemp", QString());
    LabTemp->hide();
}

// The product last entered: each figure after its caption.
void PosScreen::buildProductStrip() {
    // The table holds the addresses of the member pointers, so the loop below sets the members
    // themselves. Another captioned figure needs only one more entry here and a place in layOut.
    const struct {
        QLabel** caption;
        const char* captionName;
        const char* text;
        QLabel** figure;
        const char* figureName;
        int widthTwips;
    } strip[] = {
        {&Label8, "Label8", "Product name", &lblPrdName, "lblPrdName", 3000},
        {&Label10, "Label10", "Quantity", &lblPrdQty, "lblPrdQty", 800},
        {&Label14, "Label14", "MRP", &lblMRP, "lblMRP", 900},
        {&Label15, "Label15", "Rate", &lblRate, "lblRate", 900},
    };
    for (const auto& item : strip) {
        *item.caption = makeLabel(this, item.captionName, QLatin1String(item.text));
        *item.figure = makeLabel(this, item.figureName, QString(), item.widthTwips);
    }
}

void PosScreen::layOut() {
    platform::SetTwipsGeometry(this, 0, 0, 11990, 8550);
    // addControlRow appends to rows_, so the layout must exist before the first row. Rows appear
    // in the order of the calls, which puts a window's own row between the net amount and the
    // buttons.
    rows_ = new QVBoxLayout(this);
    rows_->setSpacing(3);
    addControlRow({Label1, lblPrefix, TxtDocPrefix, Label2, TxtDocNo, cmdUp, cmdDown, Label4,
                   DTPDate, chkTaxInvoice, Shape1});
    addControlRow({Label9, TxtParty, CmbParty, cmdNewCust, lblSman, txtSalCode, cmbSalMan,
                   lblRateType, cmbRateType});
    addControlRow({Label7, txtBarCode, Label8, lblPrdName, Label10, lblPrdQty, Label14, lblMRP,
                   Label15, lblRate});
    // Only the grid has a stretch factor, so it takes the extra height when the window grows.
    rows_->addWidget(Fg, 1);
    addControlRow({lblGrossCaption, LblGross, lblTotQty, lblQty, lblCustSavCaption, lblCustSave,
                   lblDiscount, TxtDiscRate, TxtDiscVal, cmbDiscAct, lblSTax, TxtSTaxRate,
                   TxtSTaxVal});
    addControlRow({lblAddOth, TxtAORate, TxtAOVal, cmbAddOthAct, lblLessOth, TxtLORate, TxtLOVal,
                   lblAORmk, TxtAORmk});
    addControlRow({lblNarration, txtRmk, lblNetCaption, LblNet, Label13_1, lblRoundNet});
    layOutOwnControls();
    addControlRow({CmdSave, CmdSaveNext, CmdsavePrint, CmdPrint, CmdEdit, CmdSearch, CmdCancel,
                   CmdDelete, CmdNew, CmdClose, cmdNewBill, cmdSReturn, cmdExport});
    // These boxes stand in no row, and without this they would show on top of the others. They
    // still have to exist, since SetNewBill checks optCash.
    for (QWidget* w : std::initializer_list<QWidget*>{
             optCash, optCard, optCredit, txtTenderAmt, txtChange, txtBankId, txtCash, txtCard,
             txtCheque, txtGiftVoucher, txtCardNo, txtChNo, txtGiftRef, txtCardName, txtBalance})
        w->hide();
}

// A box's check as leaving it runs it; an accepted entry is no longer one
// typed and waiting for its check. The keyboard taken by another window (the
// box another check asked, a window the menus opened) is no leaving: the box
// is checked when the user leaves it, or by the save. A refusal met as a
// click on a save button left the box is that save's own.
void PosScreen::connectValidation(QWidget* box, bool (PosScreen::*validate)(), bool changedOnly) {
    QLineEdit* edit = typedIn(box);
    // A control without a line edit gets no check at all.
    if (!edit) return;
    connect(edit, &QLineEdit::editingFinished, this, [this, box, edit, validate, changedOnly] {
        if (validationSkipped() || platform::FocusGoesToOtherWindow(box)) return;
        const core::TypedBox typed = {edit, box, [this, validate] { return (this->*validate)(); }};
        const std::initializer_list<const QWidget*> saves = {CmdSave, CmdSaveNext, CmdsavePrint};
        if (changedOnly ? core::CheckLeftTyped(typed, saves) : core::CheckBoxLeft(typed, saves))
            return;
        // editingFinished arrives while the focus is still on its way to another control. Queuing
        // the call lets that move finish first; setting the focus at once could be undone by it.
        QMetaObject::invokeMethod(
            box, [box] { box->setFocus(); }, Qt::QueuedConnection);
    });
}

// For a list this is the edit inside it, which is null when the list is not editable.
QLineEdit* PosScreen::typedIn(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

// A name or code typed and not yet left, or one its box refused and still
// shows, is checked as leaving its box would check it, so that a save by a
// key or the button saves the customer and the salesman the screen shows.
bool PosScreen::typedPartyTaken() {
    // The first refusal ends the chain, so the user deals with one box at a time and the later
    // boxes are not checked. The customer's name is taken before his code, but the salesman's code
    // before his name.
    return typedTaken(CmbParty, typedIn(CmbParty), [this] { return CmbParty_Validate(); }) &&
           typedTaken(TxtParty, TxtParty, [this] { return TxtParty_Validate(); }) &&
           typedTaken(txtSalCode, txtSalCode, [this] { return txtSalCode_Validate(); }) &&
           typedTaken(cmbSalMan, typedIn(cmbSalMan), [this] { return cmbSalMan_Validate(); });
}

void PosScreen::connectHandlers() {
    connectFooter(this);
    connectValidation(CmbParty, &PosScreen::CmbParty_Validate);
    // A customer chosen in the list with the mouse, the keys or the wheel is
    // taken at once, so that a save before the list is left saves him.
    connect(CmbParty, &QComboBox::activated, this, [this] {
        // Qt emits activated for the user's choices only, so setCurrentIndex calls such as the one
        // in selectWalkIn do not start this check.
        if (!closing_ && CmbParty->isVisible()) CmbParty_Validate();
    });
    // Only a code the user changed is looked up: the code box passed as the
    // list or a shown bill filled it leaves the customer, and the name his
    // account goes by, as they are.
    connectValidation(TxtParty, &PosScreen::TxtParty_Validate, true);
    connectValidation(cmbSalMan, &PosScreen::cmbSalMan_Validate);
    connectValidation(txtSalCode, &PosScreen::txtSalCode_Validate);
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (!validationSkipped()) TxtDocPrefix_Validate();
    });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (!validationSkipped()) DTPDate_Validate();
    });
    // Only a number typed (or emptied) is looked up: the number a new bill
    // was given is no question.
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (validationSkipped() || !core::ChangedByUser(TxtDocNo)) return;
        core::SettleBoxes({TxtDocNo});
        TxtDocNo_Validate();
    });
    connect(CmdCancel, &QPushButton::clicked, this, &PosScreen::CmdCancel_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &PosScreen::CmdSearch_Click);
    connect(cmdUp, &QPushButton::clicked, this, &PosScreen::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &PosScreen::cmdDown_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &PosScreen::CmdDelete_Click);
    gridKeys_.connectGrid(this);
    lines_.connectEditors(this);
    connect(CmdSave, &QPushButton::clicked, this, &PosScreen::CmdSave_Click);
    connect(CmdSaveNext, &QPushButton::clicked, this, &PosScreen::CmdSaveNext_Click);
    connect(CmdClose, &QPushButton::clicked, this, &PosScreen::CmdClose_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &PosScreen::CmdEdit_Click);
    connect(cmdNewBill, &QPushButton::clicked, this, &PosScreen::cmdNewBill_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &PosScreen::CmdPrint_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &PosScreen::CmdsavePrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &PosScreen::cmdExport_Click);
    for (QComboBox* list : {CmbParty, cmbSalMan, cmbDiscAct, cmbAddOthAct})
        platform::DropDownOnFocus(list);
    installShortcuts();
    qApp->installEventFilter(this);
}

// F7 cancels and F12 saves and prints in every state; the other keys press
// their button, which does nothing while it is disabled.
void PosScreen::installShortcuts() {
    // The context limits a key to the screen that holds the focus, so two open billing screens do
    // not both answer it.
    const auto key = [this](Qt::Key k, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The button pointer is copied when the shortcut is installed, so the buttons must have been
    // built by then. click() runs the same handler as the mouse.
    const auto press = [](QPushButton* button) {
        return [button] {
            if (button->isEnabled()) button->click();
        };
    };
    // This bypasses the button, so CmdEdit_Click tests for itself whether editing is enabled.
    key(Qt::Key_F2, [this] { CmdEdit_Click(); });
    key(Qt::Key_F7, [this] { CmdCancel_Click(); });
    key(Qt::Key_F9, press(CmdSearch));
    key(Qt::Key_F11, press(CmdSaveNext));
    // Save, Print, Next says itself why a bill shown cannot be saved.
    key(Qt::Key_F12, [this] { CmdsavePrint_Click(); });
}

// ---- Load steps -----------------------------------------------------------------

void PosScreen::SetGrid() {
    Fg->Clear();
    // Row 0 holds the headings and row 1 is the first bill line, which is why loops over the lines
    // start at 1.
    Fg->setRows(2);
    Fg->setFormatString(PosFormatString(window_));
    Fg->setCols(PosColumns(window_));
    Fg->setTextMatrix(1, 0, QStringLiteral("1"));
    // A hidden column only has zero width: its cells can still be read and written, and gridLine
    // picks them up with the rest.
    for (int col : PosHiddenColumns(window_)) Fg->setColWidth(col, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax, Fg})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // The product list is laid over a grid cell, so no row may be lower than the list needs.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
}

void PosScreen::SetDocMode() {
    mode_ = PosModeOf(window_, intDecide);
    // The export button is hidden before the transfer layout runs, because SetTfrOutLayout shows
    // it again and has to have the last word.
    if (mode_.hidesExport) cmdExport->hide();
    if (mode_.transferOut) SetTfrOutLayout();
}

void PosScreen::SetTfrOutLayout() {
    showAll({Label9, TxtParty, CmbParty, txtAmtRec, lblAmtRet, lblBalance, lblCustSavCaption,
             lblCustSave, chkTaxInvoice, Shape1, Label6, lblLstBillAmt, lblLstBillNo, CmdsavePrint,
             CmdSaveNext},
            false);
    // Each window hides the captions it built itself, since the list above names shared controls
    // only.
    hideForTransferOut();
    cmdExport->show();
    Fg->setMinimumHeight(platform::TwipsToPixels(kTransferGridTwips));
}

void PosScreen::FillLists() {
    db::Result partiesRead;
    const ItemList parties = partyItems(&partiesRead);
    // The outcome of reading the parties is passed along, and only the result that fillBillLists
    // returns is reported.
    const db::Result result = fillBillLists(parties, partiesRead);
    if (!result) StepFailed(QStringLiteral("(Populating combo) "), result.error());
}

void PosScreen::ShowLastBill() {
    db::Result result;
    const LastBillCaptions last = ReadLastBillCaptions(core::Today(), &result);
    if (!result) StepFailed(QStringLiteral("(Show last bill) "), result.error());
    // With no last bill found, or after a failed read that found none, the two captions keep their
    // text.
    if (!last.found) return;
    lblLstBillNo->setText(last.number);
    lblLstBillAmt->setText(last.amount);
}

// ---- New bill, numbering, date --------------------------------------------------

void PosScreen::SetNewBill() {
    // blnNew stays false while the fields are being reset and turns true only after ownNewBill, so
    // code that runs in between does not see a finished new bill.
    blnNew = false;
    core::UnlockForm(this);
    DTPDate->setDate(core::Today());
    Fg->setTextMatrix(1, 0, QStringLiteral("1"));
    // This has to come before showNumber, which reads the prefix box to choose the series.
    if (mode_.forcesR) TxtDocPrefix->setText(QStringLiteral("R"));
    showNumber(NumberFor::NewBill);
    enableAll({cmdUp, cmdDown, CmdClose, CmdSearch, CmdCancel, chkTaxInvoice}, true);
    enableAll({CmdNew, CmdEdit, CmdDelete, CmdPrint}, false);
    showAll({txtGrid, cmbPrd, cmbUnit, pg}, false);
    blnEdit = blnDisplayed = blnNoActivate_ = false;
    // isHidden tells whether the label itself was hidden. isVisible would not do, as it is false
    // for every child while the window is not yet shown, which is the case when load() calls this.
    if (lblCustSave->isHidden()) lblCustSavCaption->hide();
    selectWalkIn();
    core::SelectComboId(cmbRateType, 1);
    platform::SetTag(txtSalCode, QString());
    cmbSalMan->setEditText(QString());
    for (QLabel* label : {lblCustSave, lblPrdName, lblPrdQty, lblMRP, lblRate}) label->clear();
    txtBarCode->clear();
    // A fresh set of boxes also drops the record of which box was typed in last, so the old bill's
    // coupling does not carry over.
    footer_ = core::FooterBoxes{};
    lngCustId_ = lngActId_ = lngSManId_ = 0;
    lngTrnId = lngCNTId = lngSF1Id = lngFile1Id = intLinkId = lngPartyActId_ = 0;
    curMdlDefM1Id = curMdlDefM2Id = 0;
    intNewCust = 0;
    ownNewBill();
    blnNew = true;
    optCash->setChecked(true);
    setWindowTitle(kNewBillCaption);
}

void PosScreen::selectWalkIn() {
    const int walkIn = CmbParty->findData(kWalkInCntId);
    CmbParty->setCurrentIndex(walkIn);
    // When the customer is not in the list, findData gives -1 and the line above deselects the
    // list. The text must be set after that, or deselecting would clear it again.
    if (walkIn < 0) CmbParty->setEditText(kWalkInText);
    TxtParty->setText(kWalkInCode);
    // The tag carries the customer's id beside the visible code; FrmSalCW reads it to find the
    // customer again.
    platform::SetTag(TxtParty, QString::number(kWalkInCntId));
}

void PosScreen::showNumber(NumberFor when) {
    const QString prefix = SeriesPrefix(window_, intDecide, TxtDocPrefix->text(), when);
    if (mode_.forcesR) TxtDocPrefix->setText(prefix);
    const core::SeriesNumber number = NextPosNumber(mode_.docId, prefix);
    if (!number.result) StepFailed(QStringLiteral("(Setting default) "), number.result.error());
    // If the number cannot be read, the message is shown and the box falls back to 1.
    TxtDocNo->setText(QString::number(number.result ? number.next : 1));
}

void PosScreen::TxtDocPrefix_Validate() {
    walk_.Close();
    showNumber(NumberFor::PrefixLeft);
}

void PosScreen::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
}

// ---- Totals -----------------------------------------------------------------------

BillLine PosScreen::gridLine(int row) const {
    QStringList cells;
    // Every column is read, including those of zero width, because the hidden cells belong to the
    // line as well.
    for (int col = 0; col < Fg->Cols(); ++col) cells << Fg->TextMatrix(row, col);
    return PosLineOfRow(window_, cells);
}

bool PosScreen::gridRowHasProduct(int row) const {
    return gridLine(row).filled();
}

void PosScreen::CalcTotals() {
    TotalsInput in;
    // Blank rows are handed over too, so deciding what counts is left to CalTotal. The lines, the
    // footer, the returned goods, the document kind and the company go in as one input, and both
    // display steps use the same result.
    for (int row = 1; row < Fg->Rows(); ++row) in.lines << gridLine(row);
    readFooterInto(in);
    in.returned = returnedGoods();
    in.docId = mode_.docId;
    in.newId = ctx().intNewId;
    const BillTotalsText t = CalTotal(in);
    showTotals(t);
    showOwnTotals(t);
}

void PosScreen::LineChanged() {
    // The mark must be set before the totals run. Otherwise the footer box typed in last would
    // still pass for the source of the change.
    footer_.editBox = core::kLineChanged;
    CalcTotals();
}

// ---- Activate, Cancel, Close, Edit, New Bill ---------------------------------------

// Shown, and each time it comes to the front from another window (never on
// the return from its own box), the cursor goes to the first empty line.
bool PosScreen::event(QEvent* e) {
    if (e->type() == QEvent::Show) Form_Activate();
    return QWidget::event(e);
}

void PosScreen::Form_Activate() {
    if (blnNoActivate_) return;
    const int prdIdCol = PosGridColumn(window_, colPrdId);
    // Looks for the first row without a product id: with rows 1 and 2 filled, the cursor goes to
    // row 3. An open line editor ends the search, so an entry in progress is not disturbed. An
    // empty row 1 moves the cursor only if the window's cursorToEmptyFirstRow allows it.
    // ownActivateSteps runs in all these cases.
    for (int row = 1; row < Fg->Rows() && !lineEditorOpen(); ++row) {
        if (!Fg->TextMatrix(row, prdIdCol).isEmpty()) continue;
        if (row == 1 && !cursorToEmptyFirstRow()) break;
        if (Fg->isEnabled()) Fg->setFocus();
        Fg->setRow(row);
        Fg->setCol(1);
        break;
    }
    ownActivateSteps();
}

bool PosScreen::eventFilter(QObject* watched, QEvent* e) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of the whole application, so widgets outside this screen are let
    // through at once. Returning false passes an event on to its control; returning true swallows
    // it, as for Page Up and Page Down in the prefix box.
    if (!widget || !isAncestorOf(widget)) return false;
    if (e->type() == QEvent::FocusIn) return focusEntered(widget);
    if (lines_.productFocusLeft(watched, e)) return false;
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (watched == TxtDocPrefix &&
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        key->key() == Qt::Key_PageUp ? cmdUp_Click() : cmdDown_Click();
        return true;
    }
    if (keyOnParts(watched, key)) return true;
    return watched == txtAmtRec && core::FigureKeyDropped(key->key(), key->text());
}

// Cancel and Close act without the box being checked, and a list opening
// over its own box is no leaving of it.
bool PosScreen::validationSkipped() const {
    // When leaving a box sets off its check, Qt already counts the newly focused control as the
    // focus widget, so a click on Cancel or Close can be recognised here.
    const QWidget* focus = QApplication::focusWidget();
    return closing_ || focus == CmdCancel || focus == CmdClose || QApplication::activePopupWidget();
}

// The text boxes select their whole text; a list whose entry was just taken
// by its code passes the focus on (before it would drop open).
bool PosScreen::focusEntered(QWidget* control) {
    auto* box = qobject_cast<QLineEdit*>(control);
    const QList<QLineEdit*> selecting{TxtDocPrefix, TxtDocNo, TxtParty, txtSalCode, txtAmtRec};
    if (box && (selecting.contains(box) || footerCodeOf(box) >= 0)) {
        // The filter runs before the box handles its own focus event, so the selection is queued.
        // Made at once, it could be lost to that handling or to the mouse click that brought the
        // focus.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (!blnByCode_ || !passesOnAfterCode(control)) return false;
    QMetaObject::invokeMethod(
        control, [control] { platform::FocusNextControl(control); }, Qt::QueuedConnection);
    return false;
}

bool PosScreen::passesOnAfterCode(const QWidget* control) const {
    return control == cmbSalMan;
}

void PosScreen::CmdCancel_Click() {
    dropScratchRows(QStringLiteral("Canceling "));
    lngTrnId = 0;
    // Clearing comes before SetNewBill, which then fills in the defaults; the other way round they
    // would be wiped.
    core::ClearForm(this);
    Fg->setTextMatrix(1, 0, QStringLiteral("1"));
    SetNewBill();
    if (!txtSalCode->isHidden()) txtSalCode->setFocus();
    // Where an empty first row is allowed, this moves the focus on from the salesman's code to the
    // grid. Elsewhere the code box keeps it.
    Form_Activate();
}

void PosScreen::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    // Set before the screen is torn down, so that boxes losing the focus on the way are not
    // checked. The question above defaults to No, and any answer but Yes leaves everything as it
    // was.
    closing_ = true;
    dropScratchRows(QStringLiteral("Close Click "));
    intDecide = 0;
    core::CloseScreen(this);
}

void PosScreen::closeEvent(QCloseEvent* e) {
    // Covers a close that did not come through CmdClose_Click, so its focus changes set off no
    // checks either.
    closing_ = true;
    e->accept();
}

void PosScreen::CmdEdit_Click() {
    // The password is asked for only when the button is enabled, as the second test is not reached
    // otherwise.
    if (!CmdEdit->isEnabled() || !login::ChkEdtDelPass(ctx().intUserId)) return;
    blnEdit = true;
    blnNew = false;
    // The form is unlocked as a whole first, and the controls that must stay out of reach during
    // an edit are disabled afterwards.
    core::UnlockForm(this);
    enableAll(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocPrefix, TxtDocNo},
        false);
    enableAll({cmdExport, chkTaxInvoice}, true);
    showAll({txtGrid, cmbPrd}, false);
    if (!txtSalCode->isHidden()) txtSalCode->setFocus();
    // Number and prefix are read again by lngTrnId, so the boxes name the bill being edited
    // whatever they showed before.
    const BillRef bill = ReadBillRef(lngTrnId);
    TxtDocNo->setText(QString::number(bill.docNo));
    TxtDocPrefix->setText(bill.docPref);
}

void PosScreen::cmdNewBill_Click() {
    // Opens a separate screen by its registered name and leaves the bill on this one untouched.
    core::OpenScreenByName(QStringLiteral("FrmSalCounterTP"), {1, QString(), QString()}, true);
}

}  // namespace sales::variants
