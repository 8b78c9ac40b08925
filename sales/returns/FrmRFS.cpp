/*
 * Builds and runs the modal window in which the goods brought back on a bill are entered. Open
 * copies the bill's hand-over into the members and then calls Form_Load, which designs the grid,
 * fills the lists, hides what a return does not use and shows a new, posted or scratch return.
 * Once the window is up, an event filter on the whole application sees each key before the focused
 * control does. The members must be set before loading, since the load steps read them.
 */
#include "sales/returns/FrmRFS.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "printing/print_lookups.h"
#include "sales/bill_store.h"
#include "sales/counter_lists.h"
#include "sales/return_boxes.h"
#include "sales/return_lines.h"
#include "sales/short_grid.h"

namespace sales::returns {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// The intDecide value that SetScreen and showOpening act on; under any other they return at once.
// ReturnOpening starts with it.
constexpr int kReturnMode = 10;
// Serves the form definition and the last-bill box only; the return's own kind is kReturnDocId,
// set in SetScreen.
constexpr int kCashBillDocId = 135;

FrmRFS::Responder& responder() {
    static FrmRFS::Responder installed;
    return installed;
}

void showAll(std::initializer_list<QWidget*> controls, bool shown) {
    for (QWidget* w : controls) w->setVisible(shown);
}

}  // namespace

// ---- Opening ----------------------------------------------------------------

FrmRFS::FrmRFS(QWidget* parent)
    : QDialog(parent), BillScreenParts(kGridRules), lines_(*this, *this, gridTable()) {
    setObjectName(QStringLiteral("FrmRFS"));
    setWindowTitle(QStringLiteral("Brevant Retail - Billing"));
    refusedKeyMarksBox_ = true;
    // The controls must exist before connectHandlers, which connects to their signals.
    buildControls();
    connectHandlers();
    platform::InstallEnterAsTab(this);
    // Each time the window comes to the front from another window; never on
    // the return from its own box or dialog, which leaves the cursor where
    // a refusal put it back.
    platform::OnActivation(this, [this] { Form_Activate(); });
    // Closed, it hands the work back to the bill it was opened from.
    platform::HandsWorkBack(this);
}

std::unique_ptr<FrmRFS> FrmRFS::Open(const ReturnOpening& opening, QWidget* owner) {
    auto window = std::make_unique<FrmRFS>(owner);
    FrmRFS& w = *window;
    w.lngRFSId = opening.lngRFSId;
    w.lngTrnId = opening.lngTrnId;
    w.party = opening.party;
    w.salesmen = opening.salesmen;
    w.salescode = opening.salescode;
    w.date1 = opening.date1;
    w.blnNew = opening.blnNew;
    w.blnEdit = opening.blnEdit;
    w.blnDisplayed = opening.blnDisplayed;
    w.blnNoActivate = opening.blnNoActivate;
    w.intDecide = opening.intDecide;
    w.frmParant = opening.frmParant;
    w.setWindowTitle(QStringLiteral("Sales Retrun from Sales"));
    // Comes after all the copying: loading reads intDecide, the two ids, the party texts and the
    // date. The window is returned loaded but not yet shown.
    w.Form_Load();
    return window;
}

void FrmRFS::ShowModal(const ReturnOpening& opening) {
    std::unique_ptr<FrmRFS> window = Open(opening, QApplication::activeWindow());
    // An installed responder gets the loaded window in place of exec(). Either way the window is
    // destroyed when this function returns, so nothing may keep a pointer to it.
    if (responder())
        responder()(*window);
    else
        window->exec();
}

void FrmRFS::setResponder(Responder installed) {
    responder() = std::move(installed);
}

// ---- Building ---------------------------------------------------------------

void FrmRFS::buildControls() {
    buildHeader();
    buildLines();
    buildFooter();
    buildPayment();
    buildButtons();
    // Last, because the rows take in widgets that the builders above have created.
    layOut();
}

void FrmRFS::buildHeader() {
    buildDocumentBoxes(this);
    lblDocNo = makeLabel(this, "lblDocNo", QStringLiteral("Doc No"));
    lblDate = makeLabel(this, "lblDate", QStringLiteral("Date"));
    DTPDate = makeDate(this, "DTPDate");
    buildCustomerBoxes(this, BoxOrder::CodeFirst);
    buildSalesmanBoxes(this, BoxOrder::NameFirst);
    lblRateType = makeLabel(this, "lblRateType", QStringLiteral("Rate Type"));
    cmbRateType = makeControl<QComboBox>(this, "cmbRateType");
    lblBarCode = makeLabel(this, "lblBarCode", QStringLiteral("Bar code"));
    txtBarCode = makeControl<QLineEdit>(this, "txtBarCode", 1800);
    lblPrdName = makeLabel(this, "lblPrdName", QStringLiteral("Product name"), 3000);
    lblPrdQty = makeLabel(this, "lblPrdQty", QStringLiteral("Quantity"), 800);
    lblMRP = makeLabel(this, "lblMRP", QStringLiteral("MRP"), 900);
    lblRate = makeLabel(this, "lblRate", QStringLiteral("Rate"), 900);
    buildLastBillBox(this);
    lblCustSaveCaption = makeLabel(this, "lblCustSaveCaption", QStringLiteral("Customer's saving"));
    lblCustSave = makeLabel(this, "lblCustSave", QString(), 900);
}

void FrmRFS::buildLines() {
    buildLineGrid(this, 2600);
}

void FrmRFS::buildFooter() {
    buildFooterBoxes(this, QStringLiteral("Total Quantity :"), true);
    buildNetAndNarration(this, 4000);
    lblRoundNetCaption = makeLabel(this, "lblRoundNetCaption", QStringLiteral("Net Amount"));
    buildAmountReceived(this);
    chkTaxInvoice = makeControl<QCheckBox>(this, "chkTaxInvoice");
    chkTaxInvoice->setText(QStringLiteral("Tax Invoice"));
}

// The payment fields are written by the payment dialog and are not shown.
void FrmRFS::buildPayment() {
    buildPaymentBoxes(this);
    showAll({optCash, optCard, optCredit, txtCash, txtCard, txtCardName, txtCardNo, txtCheque,
             txtChNo, txtBankId, txtGiftVoucher, txtGiftRef, txtBalance, txtTenderAmt, txtChange},
            false);
}

// A button of this dialog is never the default one that Enter presses.
void FrmRFS::buildButtons() {
    // The class name is needed: this method hides the inherited one of the same name, and a bare
    // call would not find the version that takes a list.
    BillScreenParts::buildButtons(
        this, {"CmdNew", "CmdEdit", "CmdDelete", "CmdSearch", "cmdUp", "cmdDown", "CmdSave",
               "CmdSaveNext", "CmdsavePrint", "CmdPrint", "cmdExport", "cmdNewBill", "cmdNewCust",
               "cmdSReturn", "CmdCancel", "CmdClose"});
    // SetScreen changes this to "&OK" in return mode.
    CmdCancel->setText(QStringLiteral("&Ok"));
    // Reaches only the buttons that exist by now, so it has to follow their creation. QDialog
    // would otherwise let Enter press one of them.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // Enter walks to Ok, never onto Delete, which drops the return.
    platform::PassOverByEnter(CmdDelete);
    // In no row: it lies over the grid while a saved return's lines come in.
    pg = makeControl<QProgressBar>(this, "pg", 2000);
}

void FrmRFS::layOut() {
    platform::SetTwipsGeometry(this, 0, 1100, 11985, 6045);
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(3);
    addRow(rows, {lblPrefix, TxtDocPrefix, lblDocNo, TxtDocNo, cmdUp, cmdDown, lblDate, DTPDate,
                  TxtParty, Label9, CmbParty, cmdNewCust, lblSman, txtSalCode, cmbSalMan});
    addRow(rows, {lblRateType, cmbRateType, lblBarCode, txtBarCode, lblPrdName, lblPrdQty, lblMRP,
                  lblRate, Shape1});
    // The stretch of 1 gives the grid the spare height when the window grows.
    rows->addWidget(Fg, 1);
    addRow(rows,
           {lblGrossCaption, LblGross, lblTotQty, lblQty, lblCustSaveCaption, lblCustSave,
            lblDiscount, TxtDiscRate, TxtDiscVal, cmbDiscAct, lblSTax, TxtSTaxRate, TxtSTaxVal});
    addRow(rows, {lblAddOth, TxtAORate, TxtAOVal, cmbAddOthAct, lblAORmk, TxtAORmk, lblLessOth,
                  TxtLORate, TxtLOVal});
    addRow(rows, {lblNarration, txtRmk, lblNetCaption, LblNet, lblRoundNetCaption, lblRoundNet,
                  txtAmtRec, lblAmtRet, lblBalance, chkTaxInvoice});
    addRow(rows, {CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdSave, CmdSaveNext, CmdsavePrint,
                  CmdPrint, cmdExport, cmdNewBill, cmdSReturn, CmdCancel, CmdClose});
}

void FrmRFS::connectHandlers() {
    connectFooter(this);
    connectGrid();
    connectCustomer();
    connectExport();
    connect(CmdClose, &QPushButton::clicked, this, &FrmRFS::CmdClose_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmRFS::CmdCancel_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmRFS::CmdDelete_Click);
    // Only a code the user changed is looked up: the code box passed as it
    // stands (Enter on "WI") leaves the customer as it is.
    connect(TxtParty, &QLineEdit::editingFinished, this, [this] {
        if (core::CheckTyped({TxtParty, TxtParty, [this] { return TxtParty_Validate(); }})) return;
        // editingFinished arrives while the focus is already on its way to the next control.
        // Queued, setFocus runs after that move and brings the cursor back to the refused code.
        QMetaObject::invokeMethod(
            TxtParty, [this] { TxtParty->setFocus(); }, Qt::QueuedConnection);
    });
    connect(CmdNew, &QPushButton::clicked, this, &FrmRFS::CmdNew_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmRFS::CmdEdit_Click);
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, &FrmRFS::TxtDocPrefix_Validate);
    connect(TxtDocNo, &QLineEdit::editingFinished, this, &FrmRFS::TxtDocNo_Validate);
    connectOwnSave();
    // Set on the application, not the window, so that keys meant for child controls pass through
    // eventFilter first. It then sees other windows' events as well, which eventFilter has to sort
    // out. Qt drops the filter when this window is destroyed.
    qApp->installEventFilter(this);
}

// ---- Load ---------------------------------------------------------------------

void FrmRFS::Form_Load() {
    // A second call does nothing, so lines already entered are not cleared by DesignGrid.
    if (loaded_) return;
    loaded_ = true;
    settings_ = ReadRFSSettings();
    if (!settings_.blnNoAutoDrop) platform::DropDownOnFocus(cmbPrd);
    DesignGrid();
    blnNavOpen_ = false;
    markFigures({});
    PopCombos();
    core::ApplyFormDef(this, kCashBillDocId, RfsColumnOfLine);  // rows name the counter's columns
    SetDefault();
    cmbPrdTax->hide();
    TxtDocPrefix->setMaxLength(20);
    TxtParty->setMaxLength(20);
    // Until this turns true, CmdClose_Click closes without asking.
    flgSave = false;
    ShowLastBill();
    intKeepOpen_ = 0;
    printing::SetPrintFolder(ctx().intNewId);
    SetScreen();
    showOpening();
    // SetScreen locks these two boxes in return mode only; here they are locked in every mode,
    // after showOpening has filled them.
    TxtDocNo->setEnabled(false);
    TxtDocPrefix->setEnabled(false);
    // Last, so that the bill's party, salesman and date replace whatever showOpening put there.
    takeBillTexts();
}

void FrmRFS::DesignGrid() {
    Fg->Clear();
    // Row 0 holds the headings and row 1 is the first empty line, numbered 1 below.
    Fg->setRows(2);
    Fg->setFormatString(RfsFormatString());
    Fg->setCols(kRfsCols);
    Fg->setTextMatrix(1, rcSrNo, QStringLiteral("1"));
    for (int col :
         {rcUnitId, rcPrdId, rcWSQty, rcWSRate, rcLandRate, rcSalRate, rcBalStk, rcUnit, rcTaxType})
        Fg->setColWidth(col, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax, Fg})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // Rows are at least as high as the product combo, so that it fits over a cell. The size hint
    // is in pixels and the grid takes twips.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
}

void FrmRFS::PopCombos() {
    db::Result partiesRead;
    const ItemList parties = ReadReturnParties(&partiesRead);
    // The outcome of the party read is handed on, not tested here, so one box serves for both
    // steps.
    const db::Result result = fillBillLists(parties, partiesRead);
    if (!result) WarnBox(QStringLiteral("(Populating combo) "), result.error());
}

void FrmRFS::ShowLastBill() {
    db::Result result;
    const LastBill last =
        ReadLastBill(ctx().intNewId, ctx().intOldId, kCashBillDocId, core::Today(), &result);
    // A failed read warns, while a day without a bill just leaves the labels alone. In return mode
    // SetScreen hides these labels afterwards.
    if (!result) {
        WarnBox(QStringLiteral("(Show last bill) "), result.error());
        return;
    }
    if (!last.found) return;
    lblLstBillNo->setText(QStringLiteral("No. ") + QString::number(last.bill.docNo));
    lblLstBillAmt->setText(QStringLiteral("Rs. ") + core::FmtAmt(last.amount, 2));
}

void FrmRFS::SetScreen() {
    if (intDecide != kReturnMode) return;
    intRFSDocId_ = kReturnDocId;
    setWindowTitle(QStringLiteral("Sales Retrun from Sales"));
    // Of the buttons made in buildButtons, Delete, Ok and Close are the ones left on screen.
    showAll(
        {cmdExport, cmdDown,     CmdEdit,      CmdNew,       cmdNewBill,  cmdNewCust,   CmdPrint,
         CmdSave,   CmdSaveNext, CmdsavePrint, CmdSearch,    cmdSReturn,  cmdUp,        txtSalCode,
         cmbSalMan, lblSman,     CmbParty,     Label9,       lblRateType, cmbRateType,  Shape1,
         lblTotQty, lblQty,      txtBarCode,   lblLstBillNo, Label6,      lblLstBillAmt},
        false);
    CmdCancel->setText(QStringLiteral("&OK"));
    lblRoundNet->setText(QStringLiteral("0.0"));
    CmdDelete->setEnabled(true);
    TxtDocNo->setEnabled(false);
    TxtDocPrefix->setEnabled(false);
}

// What the window shows first: a new return numbered in the bill's series,
// the return posted with a saved bill (for editing), or the bill's scratch
// return.
void FrmRFS::showOpening() {
    if (intDecide != kReturnMode) return;
    // With both ids 0 a new return starts; lngTrnId 57 alone shows that posted return; lngRFSId 12
    // shows the scratch return, even when lngTrnId is set too.
    if (lngRFSId < 1 && lngTrnId < 1) {
        // Without an opener the prefix is empty, and the number is asked for that empty prefix.
        const QString prefix = frmParant ? frmParant->returnPrefix() : QString();
        TxtDocPrefix->setText(prefix);
        showNextNumber(prefix);
    } else if (lngRFSId < 1) {
        DispDoc(lngTrnId);
        // Follows DispDoc because editing applies to the return just shown. The Edit button itself
        // is hidden in this mode.
        CmdEdit_Click();
    } else {
        DispDocRFs();
    }
}

// Party, salesman and date always come from the bill.
void FrmRFS::takeBillTexts() {
    core::SelectComboText(CmbParty, party);
    core::SelectComboText(cmbSalMan, salesmen);
    txtSalCode->setText(salescode);
    // A bill without a valid date leaves the date box as it was.
    if (date1.isValid()) DTPDate->setDate(date1);
}

// ---- Activate, keys, close ------------------------------------------------------

void FrmRFS::Form_Activate() {
    if (blnNoActivate) return;
    // With lines, the cursor waits on the first empty row.
    for (int row = 1; row < Fg->Rows() && rowHasProduct(1) && !lineEditorOpen(); ++row) {
        // With rows 1 to 3 filled the cursor goes to the code cell of row 4. The loop does not run
        // when row 1 is empty or a cell editor is open, and when no row is free the cursor stays
        // where it is.
        if (rowHasProduct(row)) continue;
        if (Fg->isEnabled()) Fg->setFocus();
        Fg->setRow(row);
        Fg->setCol(rcRetlCode);
        break;
    }
    showAll({cmbDiscAct, cmbAddOthAct}, false);
    // These values belong to the bill, so they are locked again at each activation.
    for (QWidget* w : std::initializer_list<QWidget*>{CmbParty, cmbSalMan, txtSalCode, DTPDate})
        w->setEnabled(false);
}

bool FrmRFS::eventFilter(QObject* watched, QEvent* e) {
    const int footerCode = footerCodeOf(watched);
    if (e->type() == QEvent::FocusIn &&
        (footerCode >= 0 || watched == TxtDocPrefix || watched == TxtDocNo)) {
        // Queued so that the selection comes after the box has handled the focus and any mouse
        // click, which would clear it. The cast requires that every watched object with a footer
        // code be a QLineEdit.
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                  Qt::QueuedConnection);
        return false;
    }
    // Tested before the key check because it deals with focus events. Returning false lets the
    // control receive the event as well.
    if (lines_.productFocusLeft(watched, e)) return false;
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other windows, including a message box opened over this one, pass through
    // untouched.
    if (!widget || (widget != this && !isAncestorOf(widget))) return false;
    // The shared parts get the key first, then ownKeys, then F2 and F7. The first to return true
    // consumes it, and neither the later ones nor the focused control see it.
    if (keyOnParts(watched, key)) return true;
    return ownKeys(widget, key) || handleFunctionKey(key);
}

// The window's own keys, seen before the control that has the focus.
bool FrmRFS::handleFunctionKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_F2) {
        // Called directly, so F2 works although the Edit button is hidden in return mode.
        CmdEdit_Click();
        return true;
    }
    if (key->key() == Qt::Key_F7) {
        CmdCancel_Click();
        return true;
    }
    return false;
}

// Closing before an OK hands nothing back to the bill; after an OK that
// kept the window open, it asks first.
void FrmRFS::CmdClose_Click() {
    if (flgSave) {
        // No is the default button, so a stray Enter keeps the window open.
        if (MsgBox(QStringLiteral("Are you sure to Quit?"),
                   platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
            platform::vbYes)
            return;
        reject();
        // reject() hides the dialog and ends exec() but does not destroy the object, so members
        // can still be set after it.
        intDecide = 0;
        return;
    }
    // Form_Load starts this at 0; only the way out without an OK sets it to 1 here, and no
    // question is asked.
    intKeepOpen_ = 1;
    reject();
}

}  // namespace sales::returns
