/*
 * Builds the VAT computation dialog, turns its controls into a run request and starts the run. The
 * constructor creates the controls and then fills in their defaults. OK packs the choices into a
 * VatRunRequest, keeps a copy and emits it; a connection made in the constructor passes it to the
 * spreadsheet writer or to the result window. The spreadsheet path reads period and kind from the
 * controls again, while the window path receives the request itself.
 */
#include "reports/vat/rptTaxReportNew.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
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
#include "core/fin_dates.h"
#include "core/ui/dialog_responder.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "reports/vat/dialog_settings.h"
#include "reports/vat/frmColOptions.h"
#include "reports/vat/open_vat_window.h"
#include "reports/vat/report_kinds.h"
#include "reports/vat/sheet_output.h"
#include "reports/vat/tax_a4_print.h"

namespace reports::vat {

namespace {

// Returns the widget under its own type, so that creating, naming and storing it fit in one
// statement.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// An option button added below the others of its frame.
QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption) {
    auto* option = Named(new QRadioButton(QLatin1String(caption), frame), name);
    // The cast is unchecked: the frame must already have a QVBoxLayout, which BuildKinds installs
    // before its first option.
    static_cast<QVBoxLayout*>(frame->layout())->addWidget(option);
    return option;
}

}  // namespace

rptTaxReportNew::rptTaxReportNew(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rptTaxReportNew"));
    setWindowTitle(QStringLiteral("VAT Computation Report"));
    // The window deletes itself when closed, so a pointer kept to it is dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Form_Load writes to the controls, so they have to exist first.
    BuildControls();
    platform::InstallEnterAsTab(this);
    Form_Load();
    // Runs inside the emit, as sender and receiver are the same object, so cmdOk_Click continues
    // only when this handler has returned.
    connect(this, &rptTaxReportNew::runRequested, this, [this](const VatRunRequest& request) {
        if (request.spreadsheet)
            WriteTaxSheet(SheetRequestOf(request), request.custom, Pg);
        else
            OpenVatWindow(this, request);
    });
}

void rptTaxReportNew::BuildControls() {
    Label1_0 = Named(new QLabel(QStringLiteral("From Date"), this), "Label1(0)");
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt");
    Label2 = Named(new QLabel(QStringLiteral("To Date"), this), "Label2");
    DTPToDt = Named(new QDateEdit(this), "DTPToDt");
    for (QDateEdit* date : {DTPFrDt, DTPToDt}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    BuildKinds();
    BuildTaxOptions();
    BuildDestination();
    Label1_1 = Named(new QLabel(QStringLiteral("--"), this), "Label1(1)");
    cmdColOpt = Named(new QPushButton(QStringLiteral("Cus&tomize"), this), "cmdColOpt");
    // It opens the column choices: Enter after the last choice goes to Ok.
    platform::PassOverByEnter(cmdColOpt);
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    Pg = Named(new QProgressBar(this), "Pg");
    LayOut();
    connect(cmdOk, &QPushButton::clicked, this, &rptTaxReportNew::cmdOk_Click);
    connect(cmdColOpt, &QPushButton::clicked, this, &rptTaxReportNew::cmdColOpt_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape clicks the Close button instead of closing the window directly, so both ways out
    // share one path.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdClose,
            &QPushButton::click);
}

// The options stand here in display order, which differs from the numbering of the kinds;
// SelectedKind does the mapping, so a new option needs an entry there too.
void rptTaxReportNew::BuildKinds() {
    frame1 = Named(new QGroupBox(QStringLiteral("Destination"), this), "frame1");
    // The frame takes ownership of the layout, and Option finds it again through layout().
    new QVBoxLayout(frame1);
    otpSales = Option(frame1, "otpSales", "Sales All");
    optSalMnuf = Option(frame1, "optSalMnuf", "Sales Manufacturing");
    optPurchase = Option(frame1, "optPurchase", "Purchase All");
    optPurMnuf = Option(frame1, "optPurMnuf", "Purchase Manufacturing");
    optSalesR = Option(frame1, "optSalesR", "Sales Re&turn");
    optPurchaseR = Option(frame1, "optPurchaseR", "Purchase Return");
    optCashMemo = Option(frame1, "optCashMemo", "Cash Memo");
}

void rptTaxReportNew::BuildTaxOptions() {
    Frame2 = Named(new QGroupBox(QStringLiteral("Tax Option"), this), "Frame2");
    optStd = Named(new QRadioButton(QStringLiteral("Standadrd"), Frame2), "optStd");
    optCustom = Named(new QRadioButton(QStringLiteral("Custom"), Frame2), "optCustom");
    lblTaxType = Named(new QLabel(QStringLiteral("Tax Type"), Frame2), "lblTaxType");
    lblTaxPer = Named(new QLabel(QStringLiteral("Tax %"), Frame2), "lblTaxPer");
    cmbTaxType = Named(new QComboBox(Frame2), "cmbTaxType");
    // Editable, so the text may be something outside the list; TaxTypeCode turns such a text into
    // the empty tax type.
    cmbTaxType->setEditable(true);
    txtTaxPer = Named(new QLineEdit(Frame2), "txtTaxPer");
    // Digits, the point and the signs of a sum only.
    txtTaxPer->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9./*+\\-]*")), txtTaxPer));
    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(optStd, 0, 0, 1, 2);
    grid->addWidget(optCustom, 1, 0, 1, 2);
    grid->addWidget(lblTaxType, 2, 0);
    grid->addWidget(lblTaxPer, 2, 1);
    grid->addWidget(cmbTaxType, 3, 0);
    grid->addWidget(txtTaxPer, 3, 1);
    // clicked fires for the user's clicks but not for setChecked, which is why Form_Load sets the
    // enabled state itself after checking "Standard".
    connect(optCustom, &QRadioButton::clicked, this, [this] { SetTaxControlsEnabled(true); });
    connect(optStd, &QRadioButton::clicked, this, [this] { SetTaxControlsEnabled(false); });
}

void rptTaxReportNew::BuildDestination() {
    frDest = Named(new QGroupBox(QStringLiteral("Destination"), this), "frDest");
    optScreen = Named(new QRadioButton(QStringLiteral("&Screen"), frDest), "optScreen");
    OptXls = Named(new QRadioButton(QStringLiteral("E&xcel"), frDest), "OptXls");
    frPrMode = Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    optWinMode = Named(new QRadioButton(QStringLiteral("Window Mode"), frPrMode), "optWinMode");
    optText = Named(new QRadioButton(QStringLiteral("Text Mode (A4)"), frPrMode), "optText");
    auto* destination = new QHBoxLayout(frDest);
    destination->addWidget(optScreen);
    destination->addWidget(OptXls);
    auto* printMode = new QVBoxLayout(frPrMode);
    printMode->addWidget(optWinMode);
    printMode->addWidget(optText);
    connect(optScreen, &QRadioButton::clicked, frPrMode, [this] { frPrMode->setEnabled(false); });
}

void rptTaxReportNew::LayOut() {
    auto* dates = new QHBoxLayout;
    // The casts give the list one element type; without them the loop could not deduce it from the
    // mixed label and date pointers.
    for (QWidget* w : {static_cast<QWidget*>(Label1_0), static_cast<QWidget*>(DTPFrDt),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(DTPToDt)})
        dates->addWidget(w);
    auto* customize = new QHBoxLayout;
    customize->addWidget(Label1_1);
    customize->addWidget(cmdColOpt);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(frDest);
    right->addWidget(frPrMode);
    right->addLayout(customize);
    auto* middle = new QHBoxLayout;
    middle->addWidget(frame1);
    middle->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Pg, 1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(dates);
    whole->addLayout(middle);
    whole->addLayout(buttons);
}

void rptTaxReportNew::Form_Load() {
    platform::SetTwipsGeometry(this, 2000, 1500, 5910, 4890);
    Label1_1->setText(QStringLiteral("Customize Coloumns in \r\nReport"));
    strCurTaxType.clear();
    Pg->hide();
    frPrMode->hide();
    // Radio buttons exclude each other within one parent, so each of the four frames needs its own
    // default.
    otpSales->setChecked(true);
    optStd->setChecked(true);
    optScreen->setChecked(true);
    optWinMode->setChecked(true);
    // The proposed period runs from the start of the financial year held in the context to the
    // date FinToDate derives from today.
    DTPFrDt->setDate(core::ctx().dtYrStart);
    DTPToDt->setDate(core::FinToDate(core::Today()));
    SetTaxControlsEnabled(false);
    // The settings are looked up by object name, so the constructor must have set it before
    // calling Form_Load.
    const VatDialogSettings settings = ReadVatDialogSettings(objectName());
    intTaxPick = settings.intTaxPick;
    intTaxPos = settings.intTaxPos;
    // "All Tax", "VAT", "CST" and "Excise" must keep the spelling TaxTypeCode compares with;
    // "Excise" is also compared in cmdOk_Click. The other entries give the empty tax type.
    cmbTaxType->addItems({QStringLiteral("All Tax"), QStringLiteral("VAT"), QStringLiteral("CST"),
                          QStringLiteral("LST"), QStringLiteral("RST"), QStringLiteral("URD"),
                          QStringLiteral("S.T."), QStringLiteral("Excise")});
    cmbTaxType->setCurrentIndex(0);
}

void rptTaxReportNew::SetTaxControlsEnabled(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(lblTaxType), static_cast<QWidget*>(lblTaxPer),
                       static_cast<QWidget*>(cmbTaxType), static_cast<QWidget*>(txtTaxPer)})
        w->setEnabled(enabled);
}

int rptTaxReportNew::SelectedKind() const {
    // In the order of ReportKind, since the index plus 1 is the result: optPurMnuf at index 5
    // gives 6, PurchaseManufacturing. Reordering the array would silently select other documents.
    const QRadioButton* kinds[] = {otpSales,    optPurchase, optSalesR, optPurchaseR,
                                   optCashMemo, optPurMnuf,  optSalMnuf};
    for (int i = 0; i < 7; ++i)
        if (kinds[i]->isChecked()) return i + 1;
    // Reached only when no option is checked.
    return SalesAll;
}

BillSelection rptTaxReportNew::GetQrySelection() const {
    BillSelection sel;
    sel.optType = SelectedKind();
    sel.from = DTPFrDt->date();
    sel.to = DTPToDt->date();
    sel.newId = core::ctx().intNewId;
    sel.oldId = core::ctx().intOldId;
    // A percentage left in the box after switching back to "Standard" must not filter, hence the
    // test of optCustom. An empty box leaves taxPercent at its default instead of storing the -1
    // of TaxPercent.
    if (optCustom->isChecked() && !txtTaxPer->text().isEmpty())
        sel.taxPercent = TaxPercent(txtTaxPer->text());
    return sel;
}

SheetRequest rptTaxReportNew::SheetRequestOf(const VatRunRequest& request) const {
    SheetRequest sheet;
    // Taken from the controls as they stand now, not from the request. The two agree when this is
    // called during the emit; with an older request, such as lastRequest(), the period and kind
    // could differ from the request's other values.
    sheet.selection = GetQrySelection();
    sheet.options = {request.intOptType, intTaxPos, intTaxPick};
    sheet.strTaxType = request.strTaxType;
    sheet.taxTypeText = request.taxTypeText;
    sheet.taxPerText = request.taxPerText;
    return sheet;
}

void rptTaxReportNew::cmdOk_Click() {
    intOptType = SelectedKind();
    strTaxType = TaxTypeCode(cmbTaxType->currentText());
    VatRunRequest request;
    request.FrDate = DTPFrDt->date();
    request.ToDate = DTPToDt->date();
    request.intOptType = intOptType;
    request.custom = optCustom->isChecked();
    request.spreadsheet = OptXls->isChecked();
    // The excise layout depends on the box text alone, whether "Standard" or "Custom" is chosen.
    request.intDecideCol = cmbTaxType->currentText() == QLatin1String("Excise") ? 0 : 1;
    request.strTaxType = strTaxType;
    if (request.custom) dblTaxPer = TaxPercent(txtTaxPer->text());
    request.dblTaxPer = dblTaxPer;
    request.taxTypeText = cmbTaxType->currentText();
    request.taxPerText = txtTaxPer->text();
    // Without a destination no run starts and lastRequest_ keeps the earlier request, though
    // intOptType and strTaxType have already been updated.
    if (!optScreen->isChecked() && !OptXls->isChecked()) return;
    // Stored before the emit, so that slots can already read lastRequest().
    lastRequest_ = request;
    emit runRequested(request);
}

void rptTaxReportNew::PrintTaxA4() {
    if (!optText->isChecked() && !optWinMode->isChecked()) return;
    intOptType = SelectedKind();
    // Qualified because the member of the same name hides the free function. Text mode wins the
    // choice; otherwise the check above has made sure that window mode is selected.
    reports::vat::PrintTaxA4(GetQrySelection(),
                             optText->isChecked() ? A4Mode::Text : A4Mode::Window, Pg);
}

void rptTaxReportNew::cmdColOpt_Click() {
    frmColOptions chooser(this);
    // Only "Purchase All" passes a report name; "Purchase Manufacturing" passes an empty one like
    // the sales kinds.
    chooser.strReport = optPurchase->isChecked() ? QStringLiteral("Purchase") : QString();
    chooser.Form_Load();
    core::DialogResponder<frmColOptions>::run(chooser);
}

}  // namespace reports::vat
