/*
 * Runs one billing window of the sales counter, whose kind of document is fixed at construction by
 * the decide value. The bill on the screen is held in doc_: SetDefault puts a new one there,
 * showSavedBill a stored one found by number or by the arrows, and showDocument copies its lines
 * to the grid and has the totals worked out. Form_Load prepares settings, lists and a reserved
 * work-database number before the first empty bill, and Form_Unload clears up once, however the
 * window ends. lngTrnId and flags such as blnNew and blnEdit tell the handlers which state the
 * bill is in.
 */
#include "sales/counter/FrmSalCounterTP.h"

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
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/due_days.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/temp_lane.h"
#include "core/typed_numbers.h"
#include "core/ui/due_days_box.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/product_combos.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_boxes.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "printing/print_lookups.h"
#include "sales/counter/combo_lists.h"
#include "sales/counter_lists.h"
#include "sales/counter_modes.h"
#include "sales/counter_scratch.h"
#include "sales/my_product.h"
#include "settings/field_validation.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;
using platform::SetTwipsGeometry;

namespace {

// SetDefault writes kWalkInId into the tag of TxtParty beside the code WI and the name Walk In, so
// the three have to belong to the same customer.
constexpr int kWalkInId = 9;
constexpr int kCounterFormDocId = 135;
constexpr int kCreditInvoice = 141;
constexpr int kTransferOut = 196;

QString walkInName() {
    return QStringLiteral("Walk In");
}

// The two shapes of the window's error boxes: the step tag with the number
// and description, or the step tag with description, number and source.
void infoBox(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Information Message"));
}

void warnBox(const QString& tag, const db::DbError& error, const QString& title) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation + platform::vbOKOnly, title);
}

// Null entries are skipped, so a list may name a control that has not been built.
void showAll(std::initializer_list<QWidget*> controls, bool shown) {
    for (QWidget* w : controls)
        if (w) w->setVisible(shown);
}

void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls)
        if (w) w->setEnabled(enabled);
}

QString daysText(qint64 days) {
    return QString::number(days);
}

}  // namespace

// ---- Building ---------------------------------------------------------------

FrmSalCounterTP::FrmSalCounterTP(int decide, QWidget* parent)
    : QWidget(parent), BillScreenParts(kGridRules) {
    // The document kind comes first, because the settings, the numbering and the last bill read
    // during Form_Load are all looked up by it.
    intDecide = ModeOfDecide(decide).intDecide;
    intCurDocId_ = ModeOfDecide(decide).docId;
    party_ = BillParty(intCurDocId_);
    setObjectName(QStringLiteral("FrmSalCounterTP"));
    setWindowTitle(QStringLiteral("Brevant Retail - Billing"));
    buildControls();
    connectHandlers();
    platform::InstallEnterAsTab(this);
    // Installed on the application so that the function keys are seen whichever control of the
    // window has the focus; eventFilter lets the keys of other windows pass.
    qApp->installEventFilter(this);
    platform::OnActivation(this, [this] { Form_Activate(); });
    // Comes after building and connecting, since the load writes into the controls and counts on
    // handlers such as the due date pair.
    Form_Load();
}

// Covers a window deleted without a close event; after an ordinary close Form_Unload has already
// run and returns at once.
FrmSalCounterTP::~FrmSalCounterTP() {
    Form_Unload();
}

void FrmSalCounterTP::buildControls() {
    SetTwipsGeometry(this, 0, 0, 11990, 9060);
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(3);
    // The builders run before the rows below, which take the control pointers as they are at that
    // moment; a control built later would go into its row as null.
    buildDocumentArea();
    buildPartyArea();
    buildTermsArea();
    buildTradeArea();
    buildBarCodeStrip();
    buildGrid();
    buildTotals();
    buildPayment();
    buildButtons();
    addRow(rows, {lblDoc, lblPrefix, TxtDocPrefix, TxtDocNo, cmdUp, cmdDown, lblDate, DTPDate,
                  Label9, lblActName, CmbParty, cmbAct, TxtParty, cmdNewCust, cmdNewAct});
    addRow(rows, {lblSman, txtSalCode, cmbSalMan, txtActname, lblAct});
    addRow(rows, {lblDueDays, txtDueDays, lblDueDate, DTPDueDate, lblDocName, txtDocName,
                  lblDelDate, DTPDelivary, chkTaxInvoice, lblRateType, cmbRateType, cmdOptiInfo});
    addRow(rows,
           {lblDCNo, txtNewDocNo, lblDCDate, DTPDocDate, lblPONo, txtPONo, lblPODate, DTPPODate});
    addRow(rows,
           {lblDisthrgh, txtDisThrgh, lblDisDocNo, txtDisDocNo, lblDisDocDate, DTPDisDocDate});
    addRow(rows, {lblBarCode, txtBarCode, lblPrdNameCaption, lblPrdName, lblQuantity, lblPrdQty,
                  lblMRPCaption, lblMRP, lblRateCaption, lblRate, LabTemp});
    rows->addWidget(Fg, 1);
    // Empty for now; SetScrMode moves the salesman boxes here when the settings want them under
    // the lines.
    salesmanLowRow_ = addRow(rows, {});
    addRow(rows, {lblGrossCaption, LblGross, lblTotQty, lblQty, lblDiscount, TxtDiscRate,
                  TxtDiscVal, cmbDiscAct, lblSTax, TxtSTaxRate, TxtSTaxVal});
    addRow(rows, {lblAddOth, TxtAORate, TxtAOVal, cmbAddOthAct, lblLessOth, TxtLORate, TxtLOVal,
                  lblAORmk, TxtAORmk});
    addRow(rows, {lblSaleAmount, lblNetCaption, LblNet, lblRoundNet, lblNarration, txtRmk});
    addRow(rows, {txtAmtRec, lblAmtRet, lblBalance, txtBalance, optCash, optCard, optCredit,
                  txtTenderAmt, txtChange, txtBankId, txtCash, txtCard, txtCheque});
    addRow(rows, {txtGiftVoucher, txtCardNo, txtChNo, txtGiftRef, txtCardName, lblCustSav0,
                  labReturn, lblCustSav8, lblCustSave, labDiffName, labDiff});
    addRow(rows, {Shape1, cmdEditPreBill, cmdPrintPreBill});
    addRow(rows, {CmdSave, CmdSaveNext, CmdsavePrint, CmdPrint, CmdNew, CmdEdit, CmdDelete});
    addRow(rows, {CmdSearch, CmdCancel, CmdClose, cmdNewBill, cmdSReturn, cmdExport});
}

void FrmSalCounterTP::buildDocumentArea() {
    lblDoc = makeLabel(this, "lblDoc", QStringLiteral("Doc"));
    buildDocumentBoxes(this);
    BillScreenParts::buildButtons(this, {"cmdUp", "cmdDown"});
    lblDate = makeLabel(this, "lblDate", QStringLiteral("Date"));
    DTPDate = makeDate(this, "DTPDate");
}

void FrmSalCounterTP::buildPartyArea() {
    buildCustomerBoxes(this, BoxOrder::NameFirst);
    TxtParty->setMaxLength(20);
    BillScreenParts::buildButtons(this, {"cmdNewCust"});
    lblActName = makeLabel(this, "lblActName", QStringLiteral("Account"));
    cmbAct = makeControl<QComboBox>(this, "cmbAct", 3400);
    cmdNewAct = makeButton(this, "cmdNewAct", QStringLiteral("Ne&w"));
    txtActname = makeControl<QLineEdit>(this, "txtActname", 3000);
    // Enter walks from the party's code on to the next box past the New
    // beside it, which Tab, Alt+W and the mouse open: an Enter walk of the
    // header does not open the new-customer window again and again.
    platform::PassOverByEnter(cmdNewCust);
    platform::PassOverByEnter(cmdNewAct);
    lblAct = makeLabel(this, "lblAct", QString());
    buildSalesmanBoxes(this, BoxOrder::CodeFirst);
}

void FrmSalCounterTP::buildTermsArea() {
    lblDueDays = makeLabel(this, "lblDueDays", QStringLiteral("Due Days"));
    txtDueDays = makeControl<QLineEdit>(this, "txtDueDays", 500);
    // Holds typing to digits, with an empty box allowed. Text set by code is not stopped by a
    // validator, so the saved days and the days counted from the due date reach the box as they
    // are written.
    txtDueDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDueDays));
    lblDueDate = makeLabel(this, "lblDueDate", QStringLiteral("Due Date"));
    DTPDueDate = makeDate(this, "DTPDueDate");
    lblDocName = makeLabel(this, "lblDocName", QStringLiteral("Doctors Name"));
    txtDocName = makeControl<QLineEdit>(this, "txtDocName", 1500);
    lblDelDate = makeLabel(this, "lblDelDate", QStringLiteral("Delivary Date"));
    DTPDelivary = makeDate(this, "DTPDelivary");
    chkTaxInvoice = makeControl<QCheckBox>(this, "chkTaxInvoice");
    chkTaxInvoice->setText(QStringLiteral("Tax Invoice"));
    lblRateType = makeLabel(this, "lblRateType", QStringLiteral("Rate Type"));
    cmbRateType = makeControl<QComboBox>(this, "cmbRateType");
    cmdOptiInfo = makeButton(this, "cmdOptiInfo", QStringLiteral("&Otical Info"));
    // Opened by Alt+O or the mouse only: the Enter that a scanner sends after
    // each code, walking the window when the focus is out of the grid, goes
    // past it instead of opening the prescription window over the bill.
    cmdOptiInfo->setFocusPolicy(Qt::ClickFocus);
}

void FrmSalCounterTP::buildTradeArea() {
    lblDCNo = makeLabel(this, "lblDCNo", QStringLiteral("DC No"));
    txtNewDocNo = makeControl<QLineEdit>(this, "txtNewDocNo", 800);
    lblDCDate = makeLabel(this, "lblDCDate", QStringLiteral("DC Date"));
    DTPDocDate = makeDate(this, "DTPDocDate");
    lblPONo = makeLabel(this, "lblPONo", QStringLiteral("PO No"));
    txtPONo = makeControl<QLineEdit>(this, "txtPONo", 800);
    lblPODate = makeLabel(this, "lblPODate", QStringLiteral("PO Date"));
    DTPPODate = makeDate(this, "DTPPODate");
    lblDisthrgh = makeLabel(this, "lblDisthrgh", QStringLiteral("Dispatch Through"));
    txtDisThrgh = makeControl<QLineEdit>(this, "txtDisThrgh", 1900);
    lblDisDocNo = makeLabel(this, "lblDisDocNo", QStringLiteral("Dispatch DOC No"));
    txtDisDocNo = makeControl<QLineEdit>(this, "txtDisDocNo", 1000);
    lblDisDocDate = makeLabel(this, "lblDisDocDate", QStringLiteral("Dispatch DOC Date"));
    DTPDisDocDate = makeDate(this, "DTPDisDocDate");
}

void FrmSalCounterTP::buildBarCodeStrip() {
    lblBarCode = makeLabel(this, "lblBarCode", QStringLiteral("Bar code"));
    txtBarCode = makeControl<QLineEdit>(this, "txtBarCode", 1800);
    lblPrdNameCaption = makeLabel(this, "lblPrdNameCaption", QStringLiteral("Product name"));
    lblPrdName = makeLabel(this, "lblPrdName", QString(), 3000);
    lblQuantity = makeLabel(this, "lblQuantity", QStringLiteral("Quantity"));
    lblPrdQty = makeLabel(this, "lblPrdQty", QString(), 800);
    lblMRPCaption = makeLabel(this, "lblMRPCaption", QStringLiteral("MRP"));
    lblMRP = makeLabel(this, "lblMRP", QString(), 900);
    lblRateCaption = makeLabel(this, "lblRateCaption", QStringLiteral("Rate"));
    lblRate = makeLabel(this, "lblRate", QString(), 900);
    LabTemp = makeLabel(this, "LabTemp", QString());
}

void FrmSalCounterTP::buildGrid() {
    buildLineGrid(this, 3000);
    cmbComm = new platform::GridComboEditor(Fg, this);
    cmbComm->setObjectName(QStringLiteral("cmbComm"));
}

void FrmSalCounterTP::buildTotals() {
    buildFooterBoxes(this, QStringLiteral("Tot Qty"), false);
    lblSaleAmount = makeLabel(this, "lblSaleAmount", QStringLiteral("Sale Amount"));
    buildNetAndNarration(this, 5000);
}

void FrmSalCounterTP::buildPayment() {
    buildAmountReceived(this);
    buildPaymentBoxes(this);
    lblCustSav0 = makeLabel(this, "lblCustSav0", QStringLiteral("Customer's Return"));
    labReturn = makeLabel(this, "labReturn", QString(), 800);
    lblCustSav8 = makeLabel(this, "lblCustSav8", QStringLiteral("Customer's saving"));
    lblCustSave = makeLabel(this, "lblCustSave", QString(), 800);
    labDiffName = makeLabel(this, "labDiffName", QStringLiteral("Customer"));
    labDiff = makeLabel(this, "labDiff", QString(), 800);
    buildLastBillBox(this);
    // In no row: it lies over the grid while a saved bill's lines come in.
    pg = makeControl<QProgressBar>(this, "pg", 2000);
}

void FrmSalCounterTP::buildButtons() {
    BillScreenParts::buildButtons(this, {"CmdSave", "CmdSaveNext", "CmdsavePrint", "CmdPrint",
                                         "CmdNew", "CmdEdit", "CmdDelete", "CmdSearch", "CmdCancel",
                                         "CmdClose", "cmdNewBill", "cmdSReturn", "cmdExport"});
    // The captions name the keys that handleFunctionKey answers to, so a change of one needs a
    // change of the other.
    cmdEditPreBill =
        makeButton(this, "cmdEditPreBill", QStringLiteral("Edit Previous Bill (Alt + F2)"));
    cmdPrintPreBill =
        makeButton(this, "cmdPrintPreBill", QStringLiteral("Print Previous Bill (Alt + F5)"));
}

void FrmSalCounterTP::connectHandlers() {
    connectFooter(this);
    connectReturn();
    connectParty();
    connectSave();
    connectPrintEdit();
    connectCustomer();
    connectScan();
    connectKeys();
    connect(CmdCancel, &QPushButton::clicked, this, &FrmSalCounterTP::CmdCancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmSalCounterTP::CmdClose_Click);
    connect(CmdNew, &QPushButton::clicked, this, &FrmSalCounterTP::CmdNew_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmSalCounterTP::CmdEdit_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmSalCounterTP::CmdSearch_Click);
    connect(cmdNewBill, &QPushButton::clicked, this, &FrmSalCounterTP::cmdNewBill_Click);
    connect(cmdEditPreBill, &QPushButton::clicked, this, &FrmSalCounterTP::cmdEditPreBill_Click);
    connect(cmdPrintPreBill, &QPushButton::clicked, this, &FrmSalCounterTP::cmdPrintPreBill_Click);
    connect(cmdUp, &QPushButton::clicked, this, &FrmSalCounterTP::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &FrmSalCounterTP::cmdDown_Click);
    // The prefix and the number are looked up only when the user changed
    // them: passing them with Tab or Shift+Tab neither asks about a new
    // document nor clears the bill on the screen.
    for (QLineEdit* box : {TxtDocPrefix, TxtDocNo}) core::TrackUserChanges(box);
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (validationSkipped() || !core::ChangedByUser(TxtDocPrefix)) return;
        core::SettleBoxes({TxtDocPrefix});
        TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (validationSkipped() || !core::ChangedByUser(TxtDocNo)) return;
        core::SettleBoxes({TxtDocNo});
        TxtDocNo_Validate();
    });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        if (!validationSkipped()) DTPDate_Validate();
    });
    connect(txtRmk, &QLineEdit::editingFinished, this, [this] {
        if (!validationSkipped()) txtRmk_Validate();
    });
    connect(txtDueDays, &QLineEdit::textChanged, this, &FrmSalCounterTP::dueDaysChanged);
    // Days typed whose due date the picker cannot show keep the focus.
    connect(txtDueDays, &QLineEdit::editingFinished, this, [this] {
        if (validationSkipped() ||
            core::DueDaysBoxLeft(txtDueDays, DTPDate->date(), DTPDueDate, {CmdSave, CmdSaveNext}))
            return;
        // Queued so that the focus returns after the move that ended the edit has completed; set
        // directly, it would be caught up in that move.
        QMetaObject::invokeMethod(txtDueDays, qOverload<>(&QWidget::setFocus),
                                  Qt::QueuedConnection);
    });
    connect(DTPDueDate, &QDateEdit::dateChanged, this, &FrmSalCounterTP::dueDateChanged);
    TxtDocPrefix->installEventFilter(this);
}

// Cancel and Close act while a box holds a value its check would refuse:
// leaving a box for them checks nothing.
bool FrmSalCounterTP::validationSkipped() const {
    // When leaving a box ends its edit, Qt has already made the next control the focus widget,
    // which is how the button the user went to can be recognised here.
    const QWidget* focus = QApplication::focusWidget();
    return droppingDown_ || focus == CmdCancel || focus == CmdClose;
}

// ---- Load ---------------------------------------------------------------------

void FrmSalCounterTP::Form_Load() {
    GetSettings();
    DesignTable();
    SetScrMode();
    markFigures({lblAct});
    PopCombo();
    core::ApplyFormDef(this, kCounterFormDocId);
    ctx().dtLastEnt = core::Today();
    // Keeps this window's pack rows in the shared work database apart from those of other windows;
    // Form_Unload gives the number back.
    intTempLanId_ = core::ReserveTempLanId(QLatin1String(db::cnWork), objectName());
    SetDefault();
    TxtDocNo->setEnabled(false);
    TxtDocPrefix->setEnabled(false);
    cmbPrdTax->hide();
    TxtDocPrefix->setMaxLength(20);
    IsVisitedChild = false;
    ShowLastBill();
    printing::SetPrintFolder(ctx().intNewId);
    // Written after SetDefault, which empties this caption and would otherwise wipe it.
    labDiffName->setText(QStringLiteral("Difference"));
    labDiff->setText(QStringLiteral("0.0"));
    labReturn->setText(QStringLiteral("0.0"));
    DispShowTrn();
}

void FrmSalCounterTP::GetSettings() {
    settings_ = ReadCounterSettings(intCurDocId_);
    // The product list opens by itself when it gets the focus, unless the setting turns that off.
    if (!settings_.blnNoPrdDrop) platform::DropDownOnFocus(cmbPrd);
}

void FrmSalCounterTP::DesignTable() {
    Fg->Clear();
    // One header row and one row for the first line, which gets its number below.
    Fg->setRows(2);
    Fg->setFormatString(GridFormatString());
    Fg->setCols(kGridCols);
    Fg->setTextMatrix(1, colSrNo, QStringLiteral("1"));
    // The columns from colUnitId on carry values for the code, such as ids, and are kept at width
    // 0 so that the user does not see them.
    for (int col = colUnitId; col < kGridCols; ++col) Fg->setColWidth(col, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax, cmbComm, Fg})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // Makes a row at least as tall as the product combo, so that the combo fits when it is used in
    // a cell.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
}

void FrmSalCounterTP::SetScrMode() {
    // Mode 3 is the transfer, the one mode that keeps the export button and gets SetTfrLayout.
    if (intDecide != 3) cmdExport->hide();
    if (intDecide == 1 && settings_.intSManTop == 1) {
        // The salesman row stands under the lines in the cash bill, and the
        // keys reach it right after them.
        int at = 0;
        // A widget put into another layout leaves its old one, so this takes the three out of the
        // row where buildControls placed them. The growing index keeps them in order: label 0,
        // code 1, name 2.
        for (QWidget* w : std::initializer_list<QWidget*>{lblSman, txtSalCode, cmbSalMan})
            salesmanLowRow_->insertWidget(at++, w);
        setTabOrder(Fg, txtSalCode);
        setTabOrder(txtSalCode, cmbSalMan);
        salesmanBelowLines_ = true;
    }
    if (intDecide == 3) SetTfrLayout();
    // Runs after SetTfrLayout, so for the controls both of them set, Label9 and CmbParty, the
    // account rule decides.
    ApplyAccountSwitch();
}

void FrmSalCounterTP::SetTfrLayout() {
    showAll({Label9, TxtParty, CmbParty, txtAmtRec, lblAmtRet, lblBalance, lblCustSave,
             chkTaxInvoice, Shape1, Label6, lblLstBillAmt, lblLstBillNo, CmdsavePrint, CmdSaveNext},
            false);
    cmdExport->show();
    // The window asks for the taller grid of a transfer; on a small screen it
    // opens no taller than the work area and the grid keeps its usual minimum.
    resize(width(), height() + platform::TwipsToPixels(5700 - 3000));
}

// A document is made out either to an account or to a customer, so one group of controls is shown
// and the other hidden. The tab order then leads from the date to the account box.
void FrmSalCounterTP::ApplyAccountSwitch() {
    const bool account = ShowsAccount(intCurDocId_);
    showAll({lblActName, cmbAct, cmdNewAct}, account);
    showAll({Label9, CmbParty, cmdNewCust}, !account);
    if (account) QWidget::setTabOrder(DTPDate, cmbAct);
}

void FrmSalCounterTP::PopCombo() {
    PopCustCombo();
    // One result is shared by the reads. The entries of the braced list are evaluated in order, so
    // after the first failure the later lists stay empty without being read, and a single box
    // reports the error.
    db::Result result;
    const struct {
        QComboBox* combo;
        ItemList items;
    } lists[] = {
        {cmbSalMan, ReadSalesmen(ctx().intNewId, &result)},
        {cmbPrd, result ? ReadProducts(ctx().intNewId, &result) : ItemList{}},
        {cmbComm, result ? ReadCommissionCodes(&result) : ItemList{}},
        {cmbUnit, result ? ReadUnits(&result) : ItemList{}},
        {cmbDiscAct, result ? ReadChargeAccounts(&result) : ItemList{}},
    };
    for (const auto& list : lists) FillCombo(list.combo, list.items);
    // Both charge combos offer the same accounts. The index is the position of the cmbDiscAct
    // entry above, so inserting or moving an entry there means changing it here.
    FillCombo(cmbAddOthAct, lists[4].items);
    if (!result)
        warnBox(QStringLiteral("(Populating combo) "), result.error(),
                QStringLiteral("Informative message"));
    FillCombo(cmbRateType,
              {{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}, {QStringLiteral("3"), 3}});
    ItemList taxes;
    for (int type = 1; type <= 4; ++type) taxes.append({TaxTypeName(type), type});
    FillCombo(cmbPrdTax, taxes);
    cmbPrdTax->setCurrentIndex(0);
    PopActCombo();
    core::OfferNewProductsIn(this);
}

void FrmSalCounterTP::PopCustCombo() {
    db::Result result;
    FillCombo(CmbParty, ReadCustomers(&result));
    if (!result) infoBox(QStringLiteral("(Party Populating) "), result.error());
}

void FrmSalCounterTP::PopActCombo() {
    db::Result result;
    FillCombo(cmbAct, ReadPartyAccounts(&result));
    if (!result) infoBox(QStringLiteral("(Party Populating) "), result.error());
}

void FrmSalCounterTP::ShowLastBill() {
    db::Result result;
    const LastBill last =
        ReadLastBill(ctx().intNewId, ctx().intOldId, intCurDocId_, core::Today(), &result);
    if (!result) {
        warnBox(QStringLiteral("(Show last bill) "), result.error(),
                QStringLiteral("Informative message"));
        return;
    }
    // With no bill found, the labels and the last-bill fields keep what they held.
    if (!last.found) return;
    strLastPref_ = last.bill.docPref;
    lngLastNo_ = last.bill.docNo;
    lngLastSPId_ = last.bill.spId;
    lblLstBillNo->setText(QStringLiteral("No. ") + strLastPref_ + QString::number(lngLastNo_));
    lblLstBillAmt->setText(QStringLiteral("Rs. ") + core::FmtAmt(last.amount));
}

// ---- The sales-voucher layout -------------------------------------------------

void FrmSalCounterTP::SetVoucherLayout() {
    // Cuts the window down to a voucher: of the grid, the rate and amount columns stay, and the
    // controls for scanning, customer, payment type and footer are hidden.
    showAll(
        {lblRateType, cmbRateType,   Label6,         lblLstBillNo, lblLstBillAmt, Shape1,
         Label9,      CmbParty,      cmdNewCust,     LabTemp,      lblBarCode,    lblPrdNameCaption,
         lblQuantity, lblMRPCaption, lblRateCaption, txtBarCode,   lblPrdName,    lblPrdQty,
         lblMRP,      lblRate,       optCash,        optCard,      optCredit,     txtActname},
        false);
    for (int col : {colSrNo, colRetlCode, colPrdName, colPack, colQty, colUnit, colMRP, colDiscRate,
                    colTaxName, colTaxRate, colSManCode, colRemark})
        Fg->setColWidth(col, 0);
    for (int col = colUnitId; col <= colTaxType + 1; ++col) Fg->setColWidth(col, 0);
    Fg->setColWidth(colRate, 2000);
    Fg->setColWidth(colAmount, 2000);
    // Widened just when they still have a width, so a column hidden earlier is not brought back.
    for (int col : {colDiscVal, colTaxVal})
        if (Fg->ColWidth(col) > 0) Fg->setColWidth(col, 2000);
    showAll({lblCustSave, lblAmtRet,   txtAmtRec,     lblCustSav0,   lblCustSav8,  labReturn,
             labDiffName, labDiff,     TxtAORmk,      lblSTax,       lblNarration, lblLessOth,
             lblTotQty,   lblAORmk,    lblSaleAmount, lblNetCaption, txtRmk,       chkTaxInvoice,
             lblDiscount, lblAddOth,   cmbDiscAct,    cmbAddOthAct,  lblQty,       lblGrossCaption,
             LblGross,    lblRoundNet, LblNet,        TxtAORate,     TxtAOVal,     TxtDiscRate,
             TxtDiscVal,  cmdSReturn,  cmdNewBill},
            false);
}

void FrmSalCounterTP::putMyProductLine() {
    // Fills the voucher's one line with a standing product, because the product and quantity
    // columns are hidden and the user cannot choose one. An id below 1 from the lookup leads to
    // the product being added, and the id that gives is used. The document must already have its
    // first line.
    lngMyPrdId_ = FindProductByName(kMyProduct);
    if (lngMyPrdId_ < 1)
        lngMyPrdId_ =
            AddPrdDefGrp(kMyProduct, ctx().intNewId, ctx().intOldId, QLatin1String(db::cnMst));
    BillLine& line = doc_.lines.first();
    line.set(colPrdName, kMyProduct);
    line.set(colPrdId, QString::number(lngMyPrdId_));
    line.set(colQty, core::FmtAmt(1.0));
    line.set(colTaxType, QStringLiteral("1"));
    // The line just filled was the entry line, so a new empty one is added behind it before the
    // numbers are given.
    doc_.lines.append(BillLine{});
    doc_.renumber();
}

// ---- New bill -----------------------------------------------------------------

void FrmSalCounterTP::SetDefault() {
    // Turns the window into an empty new bill, at load, on Cancel and when a number is emptied or
    // not found. The form is unlocked first, because a bill shown by its number leaves it locked.
    core::UnlockForm(this);
    blnPrnPrev_ = false;
    showAll({cmdEditPreBill, cmdPrintPreBill}, HasPreviousBill(intCurDocId_));
    ApplyAccountSwitch();
    // Replaced before showNextDocNo runs, since that writes the prefix and number into the header
    // of doc_; the other way round they would be lost.
    doc_ = NewBillDocument(intCurDocId_);
    startNewParty();
    footer_ = core::FooterBoxes{};
    DTPDate->setDate(ctx().dtLastEnt);
    DTPDelivary->setDate(ctx().dtLastEnt);
    // A change here runs dueDateChanged, which writes the days between the two dates: a bill date
    // of the 1st with today the 4th gives 3.
    DTPDueDate->setDate(core::Today());
    if (settings_.intNoEdit == 1) CmdEdit->hide();
    if (settings_.intNoDelete == 1) CmdDelete->hide();
    showNextDocNo();
    enableAll({cmdUp, cmdDown, CmdClose, CmdSearch, CmdCancel, chkTaxInvoice}, true);
    enableAll({CmdNew, CmdEdit, CmdDelete, CmdPrint}, false);
    showAll({txtGrid, cmbPrd, cmbComm, cmbUnit, pg}, false);
    blnEdit = false;
    blnDisplayed = false;
    blnNoActivate_ = false;
    // The caption follows its value: where the saving is hidden, the words beside it go too.
    if (lblCustSave->isHidden()) lblCustSav8->hide();

    // The tag carries the customer's id beside the code on the screen. It is emptied first and
    // written last, after the name and the code are in, so it ends as 9 beside WI whatever the
    // changes in between set off.
    platform::SetTag(TxtParty, QString());
    SelectItemByText(CmbParty, walkInName());
    core::SelCboItem(cmbRateType, 1, QString());
    TxtParty->setText(QStringLiteral("WI"));
    platform::SetTag(TxtParty, QString::number(kWalkInId));
    platform::SetTag(txtSalCode, QString());
    cmbSalMan->setEditText(QString());
    for (QLabel* label : {lblCustSave, lblPrdName, lblPrdQty, lblMRP, lblRate}) label->clear();
    txtBarCode->clear();

    lngRFSId = 0;
    lngTrnId = 0;
    // The new bill keeps the same intTempLanId_ and starts its temp ids from 1 again, so packs
    // left from the bill before are removed first; they could otherwise match its new lines.
    const db::Result cleared = ClearPackRows(intTempLanId_);
    if (!cleared)
        warnBox(QStringLiteral("(Setting default) "), cleared.error(),
                QStringLiteral("Informative message"));
    intNewTempId_ = 1;
    lngTotQty1Pub = lngTotQty2Pub = 0;
    dblOldNet_ = 0;
    blnNew = true;
    optCash->setChecked(true);
    intNewCust = 0;
    labReturn->setText(QStringLiteral("0.00"));
    labDiff->setText(QStringLiteral("0.00"));
    labDiffName->clear();
    intPubPrnMod = 0;
    strPubFrmtId = QStringLiteral("0");
    intPubNoCopies = 0;
    lngPubOptiId = 0;
    setWindowTitle(QLatin1String(ModeOfDecide(intDecide).newBillCaption));
    // The voucher line has to be in doc_ before showDocument below draws the lines.
    if (settings_.intSalVoucher == 1) {
        SetVoucherLayout();
        putMyProductLine();
        TxtDocNo->setFocus();
    }
    lngCNTId = 0;
    hideByDocId();
    showDocument();
    SetReturnButton();
}

void FrmSalCounterTP::showNextDocNo() {
    // Takes the next number under the prefix on the screen and writes it both to the header and to
    // the box, so that the two agree. When the lookup fails, neither is changed.
    const QString prefix = TxtDocPrefix->text();
    const core::SeriesNumber number =
        core::NextDocNo({ctx().intNewId, ctx().intOldId, intCurDocId_, prefix});
    if (!number.result) {
        warnBox(QStringLiteral("(Setting default) "), number.result.error(),
                QStringLiteral("Informative message"));
        return;
    }
    doc_.header.docPref = prefix;
    doc_.header.docNo = number.next;
    TxtDocNo->setText(QString::number(number.next));
}

// A credit invoice keeps the delivery note, order and dispatch boxes and loses the doctor,
// delivery, return and saving ones. Other kinds just lose the first group.
void FrmSalCounterTP::hideByDocId() {
    if (intCurDocId_ == kCreditInvoice) {
        showAll({lblDocName, txtDocName, lblDelDate, DTPDelivary, labReturn, lblBalance,
                 lblCustSave, labDiffName, labDiff, lblCustSav0, lblCustSav8},
                false);
        return;
    }
    showAll({lblDCNo, lblDCDate, lblPONo, lblPODate, txtNewDocNo, DTPDocDate, txtPONo, DTPPODate,
             lblDisthrgh, lblDisDocNo, lblDisDocDate, txtDisThrgh, txtDisDocNo, DTPDisDocDate},
            false);
}

// The document's lines into the grid, the entry line last, and its number.
void FrmSalCounterTP::showDocument(bool saved) {
    const int rows = static_cast<int>(doc_.lines.size());
    Fg->setRows(rows + 1);
    writeGridRows(
        rows,
        [this](int row) {
            for (int col = 0; col < kGridCols; ++col)
                Fg->setTextMatrix(row, col, doc_.lines[row - 1].text(col));
        },
        saved);
    CalTotal();
}

// ---- Activate, keys, cancel, close --------------------------------------------

// Shown, and each time it comes to the front from another window, the
// window puts the cursor in the code cell of the first empty line, so that
// the first scan goes into the bill; a cell being typed in keeps it. The
// return from its own box is no activation: the cursor stays where the box
// left it.
bool FrmSalCounterTP::event(QEvent* e) {
    if (e->type() == QEvent::Show) Form_Activate();
    return QWidget::event(e);
}

void FrmSalCounterTP::Form_Activate() {
    if (blnNoActivate_) return;
    // A row of 0 or less means there is no empty line to go to. The voucher layout is left out
    // because it hides the code column.
    if (const int row = entryRow(); settings_.intSalVoucher != 1 && !lineEditorOpen() && row > 0) {
        if (Fg->isEnabled()) Fg->setFocus();
        Fg->setRow(row);
        Fg->setCol(colRetlCode);
    }
    // Each account combo follows the footer box it goes with, so that it does not stand alone
    // where that box is hidden.
    cmbDiscAct->setVisible(!TxtDiscRate->isHidden());
    cmbAddOthAct->setVisible(!TxtAOVal->isHidden());
    if (TxtAOVal->isHidden()) showAll({lblAORmk, TxtAORmk}, false);
    ShowReturnDiff();
    // Comes after the grid was given the focus above, so in account documents the cursor ends in
    // the salesman's code instead.
    if (ShowsAccount(intCurDocId_)) txtSalCode->setFocus();
}

bool FrmSalCounterTP::eventFilter(QObject* watched, QEvent* e) {
    const int footerCode = footerCodeOf(watched);
    if (e->type() == QEvent::FocusIn && (footerCode >= 0 || watched == txtAmtRec)) {
        // Queued because a mouse click first gives the focus and then places the cursor, which
        // would undo a selection made at once.
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                  Qt::QueuedConnection);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the keys of the whole application. isAncestorOf stays within one top-level
    // window, so the keys of a dialog opened over the bill pass untouched even when the bill is
    // its parent.
    if (!widget || (widget != this && !isAncestorOf(widget))) return false;
    // Asked before the function keys, so a key taken here goes no further.
    if (keyOnParts(watched, key)) return true;
    if (watched == txtAmtRec && core::FigureKeyDropped(key->key(), key->text())) return true;
    if (watched == TxtDocPrefix &&
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        walk(key->key() == Qt::Key_PageUp);
        return true;
    }
    return handleFunctionKey(key);
}

// The window's function keys, seen before the control that has the focus,
// whatever Shift, Ctrl or Alt are held.
bool FrmSalCounterTP::handleFunctionKey(QKeyEvent* key) {
    const bool alt = key->modifiers() & Qt::AltModifier;
    switch (key->key()) {
        case Qt::Key_F12:
            CmdsavePrint_Key();
            return true;
        case Qt::Key_F2:
            CmdEdit_Click();
            if (alt && HasPreviousBill(intCurDocId_)) cmdEditPreBill_Click();
            return true;
        case Qt::Key_F11:
            CmdSaveNext_Click();
            return true;
        case Qt::Key_F9:
            CmdSearch_Click();
            return true;
        case Qt::Key_F7:
            CmdCancel_Click();
            return true;
        // Plain F5 is left to the focused control. Alt+F5 is taken even when there is no previous
        // bill to print.
        case Qt::Key_F5:
            if (alt && HasPreviousBill(intCurDocId_)) cmdPrintPreBill_Click();
            return alt;
        default:
            return false;
    }
}

void FrmSalCounterTP::CmdCancel_Click() {
    // The arrows' list goes with the bill, so the next press reads the series anew.
    closeBrowse();
    lngTrnId = 0;
    // Copied now because SetDefault sets lngRFSId to 0, and the scratch return could not be found
    // afterwards.
    const qint32 rfsId = lngRFSId;
    core::ClearForm(this);
    SetDefault();
    if (!txtSalCode->isHidden()) txtSalCode->setFocus();
    const db::Result removed = DeleteScratchReturn(rfsId);
    if (!removed) infoBox(QStringLiteral("Canceling "), removed.error());
    IsVisitedChild = false;
    Form_Activate();
}

void FrmSalCounterTP::CmdClose_Click() {
    // No is the default button, so a stray Enter does not close the window.
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    // Closing may delete this window. The id is copied first for the removal that follows, and
    // self tells whether the members may still be touched after it.
    const qint32 rfsId = lngRFSId;
    QPointer<FrmSalCounterTP> self(this);
    closeWindow();
    const db::Result removed = DeleteScratchReturn(rfsId);
    if (!removed) infoBox(QStringLiteral("Close Click "), removed.error());
    if (!self) return;
    intDecide = 0;
    IsVisitedChild = false;
}

void FrmSalCounterTP::closeWindow() {
    // In an MDI area the window sits inside a sub-window, and closing that takes the frame along
    // with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Accepts without a question; that is asked in CmdClose_Click, so a close by the window's frame
// goes straight through.
void FrmSalCounterTP::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void FrmSalCounterTP::Form_Unload() {
    // Reached from the close event and again from the destructor. Without the flag the number
    // would be released twice, the second time perhaps while another window holds it.
    if (unloaded_) return;
    unloaded_ = true;
    closeBrowse();
    LabTemp->clear();
    // A window still open when the program has closed its databases has
    // nothing left to remove there.
    if (intTempLanId_ > 0 && db::isOpen(db::cnWork)) {
        // The rows go before the number is released, or the next window to be given the number
        // could find them as its own.
        const db::Result cleared = ClearPackRows(intTempLanId_);
        if (!cleared) infoBox(QStringLiteral("UnLoad "), cleared.error());
        core::ReleaseTempLanId(QLatin1String(db::cnWork), intTempLanId_);
    }
    // A prescription id still held here is deleted with the window, so code that wants to keep the
    // prescription must have set this to 0 by then.
    if (lngPubOptiId > 0 && db::isOpen(db::cnCnt)) {
        const db::Result removed = DeletePrescription(lngPubOptiId);
        if (!removed) infoBox(QStringLiteral("UnLoad "), removed.error());
    }
}

void FrmSalCounterTP::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    // Validating the prefix puts the next number into the box, so the validation after it normally
    // finds no such bill and asks about adding it. The flags are set last because showing a found
    // bill would have turned blnNew off.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
    blnNew = true;
    blnEdit = false;
}

void FrmSalCounterTP::cmdNewBill_Click() {
    // The constructor takes a decide value and not a document id, so the id is turned back into
    // one that opens the same kind of bill.
    core::OpenScreenByName(QStringLiteral("FrmSalCounterTP"),
                           {DecideOfDocId(intCurDocId_), QString(), QString()}, true);
    if (intCurDocId_ == kTransferOut)
        SetTfrLayout();
    else
        cmdExport->hide();
}

// ---- Prefix, number, date, due days, narration --------------------------------

void FrmSalCounterTP::TxtDocPrefix_Validate() {
    // The arrows' list holds the bills of one prefix and no longer fits once that changes.
    closeBrowse();
    showNextDocNo();
}

void FrmSalCounterTP::TxtDocNo_Validate() {
    // An emptied number starts a new bill, which brings its own next number.
    if (TxtDocNo->text().trimmed().isEmpty()) {
        core::ClearForm(this);
        SetDefault();
        return;
    }
    DispDocByNo();
}

void FrmSalCounterTP::DispDocByNo() {
    // Ends in one of three ways: a bill found is shown locked, a number not found becomes a new
    // bill if the user agrees, and otherwise the box goes back to the number it had. A failed
    // lookup stops before any of them.
    const core::DocSeries series{ctx().intNewId, ctx().intOldId, intCurDocId_,
                                 TxtDocPrefix->text()};
    // Text that is not a whole number converts to 0 and is looked up as 0.
    const qint64 number = TxtDocNo->text().trimmed().toLongLong();
    db::Result result;
    const std::optional<BillRef> found = FindBillByNumber(series, number, &result);
    if (!result) {
        infoBox(QStringLiteral("Validating "), result.error());
        return;
    }
    if (found) {
        blnNew = false;
        // Stays false until the bill is in and the form locked, so a bill half loaded does not
        // count as displayed.
        blnDisplayed = false;
        showSavedBill(found->spId);
        core::LockForm(this);
        // Has to follow LockForm, which would otherwise close these controls again.
        enableAll({Fg, TxtDocNo, CmdEdit, CmdSearch, CmdDelete, CmdPrint, CmdClose, CmdCancel,
                   cmdNewBill},
                  true);
        blnDisplayed = true;
        return;
    }
    if (MsgBox(QStringLiteral("Do you want to add new document?"),
               platform::vbQuestion + platform::vbYesNo,
               QStringLiteral("Question")) == platform::vbYes) {
        closeBrowse();
        // Clearing empties the boxes and SetDefault fills in the next free number, so the typed
        // values are kept aside and put back, in the header as well. Typing 250 when the next
        // number is 120 thus gives bill 250.
        const QString prefix = TxtDocPrefix->text();
        const QString typed = TxtDocNo->text();
        core::ClearForm(this);
        SetDefault();
        Fg->setTextMatrix(1, colSrNo, QStringLiteral("1"));
        TxtDocPrefix->setText(prefix);
        TxtDocNo->setText(typed);
        doc_.header.docPref = prefix;
        doc_.header.docNo = number;
        DTPDate->setFocus();
        // The number was just found to be free, so it is closed to changes while the bill is
        // entered, together with the ways of leaving for another bill.
        enableAll({cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch,
                   CmdPrint},
                  false);
        chkTaxInvoice->setEnabled(true);
        intNewTempId_ = 1;
        blnNew = true;
        return;
    }
    // No: the number of the bill on the screen comes back, the saved one's
    // or the one a new bill was given.
    const BillRef shown =
        lngTrnId > 0 ? ReadBillRef(lngTrnId) : BillRef{0, doc_.header.docPref, doc_.header.docNo};
    TxtDocPrefix->setText(shown.docPref);
    TxtDocNo->setText(shown.docNo > 0 ? QString::number(shown.docNo) : QString());
    TxtDocNo->setFocus();
}

// A saved bill on the screen: its number, date and lines.
void FrmSalCounterTP::showSavedBill(qint32 spId) {
    db::Result result;
    // Loaded into a local document first, so that a failed load leaves the bill on the screen and
    // its id as they were.
    BillDocument loaded;
    if (!LoadBill(spId, &loaded, &result)) {
        if (!result) infoBox(QStringLiteral("Displaying "), result.error());
        return;
    }
    doc_ = loaded;
    lngTrnId = spId;
    // Kept for DTPDate_Validate, which puts this date back when a change is refused.
    dtDocDate_ = doc_.header.docDate;
    TxtDocPrefix->setText(doc_.header.docPref);
    TxtDocNo->setText(QString::number(doc_.header.docNo));
    // Goes in before the days: setting those runs dueDaysChanged, which counts from this date, so
    // 10 days on a bill of the 5th give the 15th.
    DTPDate->setDate(doc_.header.docDate);
    // Days saved elsewhere ("7.5", or past the last due date) are shown as
    // the whole days the due date picker holds, which an unchanged save keeps.
    txtDueDays->setText(core::HeldDueDaysText(doc_.header.dueDays, doc_.header.docDate,
                                              DTPDueDate->minimumDate(),
                                              DTPDueDate->maximumDate()));
    txtRmk->setText(doc_.header.docRmk);
    footer_.editBox = core::kDocumentShown;
    DispBillHead();
    showDocument(true);
    // The bill's packs become this window's working rows: the pack dialog
    // shows them and a save of the bill changed keeps them.
    if (const db::Result copied = PopTempQty(intTempLanId_, lngTrnId); !copied)
        MsgBox("PopTempQty " + QString::number(copied.error().number) + " " +
                   copied.error().description,
               platform::vbInformation, QStringLiteral("Information Message"));
    SetReturnButton();
    if (doc_.header.linkId > 0) {
        // Net less return: 500 against a return of 200 gives 300, payable by the customer, while
        // 200 against 500 gives -300 and takes the other caption. Equal amounts give 0 and take
        // the other caption too.
        const double diff = core::NumVal(lblRoundNet->text()) - doc_.header.returnAmt;
        labReturn->setText(core::FmtAmt(doc_.header.returnAmt));
        labDiff->setText(core::FmtAmt(diff));
        labDiffName->setText(diff > 0 ? QStringLiteral("Payble by Customer")
                                      : QStringLiteral("Receivable to Customer"));
    }
}

void FrmSalCounterTP::DTPDate_Validate() {
    // With date protection on, a bill being edited keeps its date unless the user passes the
    // check; otherwise the saved date comes back. This branch returns either way, so FitDateBox is
    // applied just outside it.
    if (blnEdit && settings_.intDateProtect == 1) {
        if (!login::ChkEdtDelPass(ctx().intUserId)) {
            MsgBox(QStringLiteral("You can not change Date"), platform::vbInformation,
                   QStringLiteral("Information"));
            DTPDate->setDate(dtDocDate_);
        }
        return;
    }
    core::FitDateBox(DTPDate);
}

void FrmSalCounterTP::txtRmk_Validate() {
    settings::VXGetValid(QStringLiteral("txtRmk"), intCurDocId_, txtRmk->text(),
                         QStringLiteral("Narration"));
}

void FrmSalCounterTP::dueDaysChanged() {
    // The days and the due date are written from each other, and writing one sends its change
    // signal to the other handler. The flag makes that second handler return at once, so a change
    // is not sent back to the box it came from.
    if (syncingDue_) return;
    syncingDue_ = true;
    // Read as the save reads it; a text it would refuse counts no days.
    const double days = core::ReadTypedNumber(txtDueDays->text()).value;
    DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(days)));
    syncingDue_ = false;
}

void FrmSalCounterTP::dueDateChanged() {
    if (syncingDue_) return;
    syncingDue_ = true;
    // Counted from the bill's date: the 1st to the 31st gives 30, and a due date before the bill's
    // gives a negative number.
    txtDueDays->setText(daysText(DTPDate->date().daysTo(DTPDueDate->date())));
    syncingDue_ = false;
}

// ---- The arrows ---------------------------------------------------------------

void FrmSalCounterTP::cmdUp_Click() {
    walk(true);
}

void FrmSalCounterTP::cmdDown_Click() {
    walk(false);
}

void FrmSalCounterTP::walk(bool up) {
    // The page keys in the prefix box come here without passing a button, so the state of cmdUp is
    // tested for both directions.
    if (!cmdUp->isEnabled()) return;
    // The first press reads the series and starts from the number in the box; later presses step
    // through that same list. A bill saved meanwhile is not in it until closeBrowse has dropped
    // it.
    if (blnBrowseOpen_) {
        const WalkStep step = StepOfWalk(browseIndex_, static_cast<int>(rsBrowse_.size()), up);
        if (!step.message.isEmpty()) MsgBox(step.message);
        // Taken with or without a message, because the bill at this index is shown below; it must
        // therefore lie inside the list.
        browseIndex_ = step.index;
    } else {
        db::Result result;
        rsBrowse_ = ReadSeriesBills(
            {ctx().intNewId, ctx().intOldId, intCurDocId_, TxtDocPrefix->text().trimmed()},
            &result);
        if (!result) {
            infoBox(up ? QStringLiteral("Displaying ") : QStringLiteral("Validating "),
                    result.error());
            return;
        }
        // No bill under this prefix: the message is followed by a new bill, and the list is not
        // marked open, so the next press reads again.
        if (rsBrowse_.isEmpty()) {
            MsgBox(QStringLiteral("No records"), platform::vbOKOnly, QStringLiteral("Search Bill"));
            core::ClearForm(this);
            SetDefault();
            return;
        }
        blnBrowseOpen_ = true;
        browseIndex_ = StartOfWalk(rsBrowse_, TxtDocNo->text(), up);
    }
    blnNew = false;
    showSavedBill(rsBrowse_[browseIndex_].spId);
    // SetDefault closes these three for a new bill; with a saved one on the screen they have
    // something to act on.
    enableAll({CmdEdit, CmdDelete, CmdPrint}, true);
    chkTaxInvoice->setEnabled(false);
}

// The three are reset together: walk indexes the list as long as the flag is set, so an emptied
// list with the flag still on would be read out of its range.
void FrmSalCounterTP::closeBrowse() {
    rsBrowse_.clear();
    blnBrowseOpen_ = false;
    browseIndex_ = 0;
}

}  // namespace sales::counter
