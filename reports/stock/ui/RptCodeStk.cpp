/*
 * Gathers the choices for a stock list by code, has RunCodeStock fill a work table from them and
 * then runs the report. The choices are split between the two steps: product, code and kind of
 * list go to the filling, while date, arrangement and destination go to the report. A change to a
 * choice therefore has to be made in the step that uses it. The table outlasts the click on Ok and
 * is cleared when the window is destroyed.
 */
#include "reports/stock/ui/RptCodeStk.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/code_stock.h"
#include "reports/stock/ui/ProductLedgerWindow.h"
#include "reports/stock/ui/product_pick.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptCodeStk::RptCodeStk(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptCodeStk"));
    setWindowTitle(QStringLiteral("Product Wise Stock Report"));
    // The widgets must exist before the defaults below are set. The window starts with today's
    // date, codes in stock only, arranged by code.
    buildControls();
    PrBar->setVisible(false);
    DTPFrDt->setDate(core::FinToDate(core::Today()));
    optStkCodes->setChecked(true);
    optArCode->setChecked(true);
}

// Tied to the object's life and not to the Close button: closing a widget only hides it unless it
// is set to be deleted on close.
RptCodeStk::~RptCodeStk() {
    ClearTempTbl();
}

void RptCodeStk::buildControls() {
    platform::SetTwipsGeometry(this, 2000, 2000, 7020, 5655);
    // Two columns: what to list on the left, how to list it on the right.
    auto* layout = new QGridLayout(this);
    auto* fields = new QFormLayout;
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt");
    DTPFrDt->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fields->addRow(QStringLiteral("Stock As On Date"), DTPFrDt);
    // The three members below point to the same widgets as pick_. The product checks go through
    // pick_, while the option tests read the members, so the two must not be set apart.
    pick_ = AddProductPick(this, "Frame3");
    OptAll = pick_.all;
    OptSelected = pick_.selected;
    CmbSelected = pick_.list;
    fields->addRow(pick_.frame);
    fields->addRow(QStringLiteral("Selected"), CmbSelected);
    txtSrNo = Named(new QLineEdit(this), "txtSrNo");
    NoApostrophes(txtSrNo);
    fields->addRow(QStringLiteral("Retail Code / Bar Code"), txtSrNo);
    layout->addLayout(fields, 0, 0);
    auto* list = OptionFrame(this, QStringLiteral("Report options"), "Frame1");
    optShowLatestRec = AddOption(list, QStringLiteral("Show record of latest code only"),
                                 QStringLiteral("optShowLatestRec"));
    optDiffRate1 =
        AddOption(list, QStringLiteral("Show records of different rates of same bar code."),
                  QStringLiteral("optDiffRate1"));
    optDiffRate1->setEnabled(false);
    optDiffRate = AddOption(list, QStringLiteral("Show records of same bar code."),
                            QStringLiteral("optDiffRate"));
    optAllCodes =
        AddOption(list, QStringLiteral("Show all records"), QStringLiteral("optAllCodes"));
    optStkCodes = AddOption(list, QStringLiteral("Show only those records who a re in stock"),
                            QStringLiteral("optStkCodes"));
    layout->addWidget(list, 0, 1);
    auto* arrange = OptionFrame(this, QStringLiteral("Arrange"), "Frame4");
    optArPrd =
        AddOption(arrange, QStringLiteral("Arrange Product Wise"), QStringLiteral("optArPrd"));
    optArCode =
        AddOption(arrange, QStringLiteral("Arrange Code Wise"), QStringLiteral("optArCode"));
    layout->addWidget(arrange, 1, 0);
    destination = AddFileDestination(
        this, "Frame2", QStringLiteral("Destination"),
        {QStringLiteral("&Screen"), QStringLiteral("&Printer"), QStringLiteral("&File")},
        "txtFileName");
    layout->addWidget(destination.options.frame, 1, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrBar", false);
    PrBar = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    cmdClose->setText(QStringLiteral("&Close"));
    layout->addLayout(buttons.layout, 2, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    // These two filters feed eventFilter below, which acts on leaving the date box and on entering
    // the code box.
    DTPFrDt->installEventFilter(this);
    txtSrNo->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, &RptCodeStk::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Gives 0 when no product is picked, which IsValidInput relies on to refuse "Selected" without a
// name.
qint32 RptCodeStk::ChosenProduct() const {
    return PickedProduct(pick_);
}

bool RptCodeStk::CmbSelected_Validate() {
    return ValidatePickedName(pick_);
}

// The checks run in order and the first that fails ends them, so one message is shown at a time.
// Both date tests are needed, since a day inside the financial year can still lie ahead of today.
// Today itself passes and tomorrow is refused. The product is asked for only under "Selected".
bool RptCodeStk::IsValidInput() {
    const QDate asOn = DTPFrDt->date();
    if (!core::IsDateInYear(asOn)) {
        platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        DTPFrDt->setFocus();
        return false;
    }
    if (asOn > core::Today()) {
        platform::MsgBox(QStringLiteral("As on Date is greater than currrent date"),
                         platform::vbOKOnly);
        return false;
    }
    if (OptSelected->isChecked() && ChosenProduct() == 0) {
        platform::MsgBox(QStringLiteral("Please select the product name."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

void RptCodeStk::cmdOk_Click() {
    if (!IsValidInput()) return;
    PrBar->setVisible(true);
    CodeStockOptions options;
    // An id of 0 stands for no single product. With "Selected" off the pick is not read, so a name
    // left in the list cannot narrow the run.
    options.prdId = OptSelected->isChecked() ? ChosenProduct() : 0;
    options.code = txtSrNo->text();
    // The options share one frame and exclude each other, so the order of these tests does not
    // matter. In stock is the remaining case and also the default set by the constructor; a new
    // option needs its own test here or it falls into that case.
    options.list = optShowLatestRec->isChecked() ? CodeStockList::LatestCode
                   : optDiffRate->isChecked()    ? CodeStockList::SameCode
                   : optAllCodes->isChecked()    ? CodeStockList::AllCodes
                                                 : CodeStockList::InStock;
    options.progress = core::ui::BarProgress(PrBar);
    if (const platform::db::Result built = RunCodeStock(options); !built)
        ShowStepError(QStringLiteral("(Processin) "), built.error().number,
                      built.error().description, QStringLiteral("Information message"));
    // The table is filled before the file name is asked for.
    if (HasFileName(destination)) {
        // The values are matched to the fields by position. A false second value, when "Arrange
        // Product Wise" is not chosen, leaves the arrangement by code.
        const platform::reports::ReportError error = platform::ui::RunReport(CodeStockReportRun(
            {DTPFrDt->date(), optArPrd->isChecked(), ChosenDestination(destination.options),
             destination.fileName->text().trimmed()}));
        if (!error.ok())
            ShowStepError(QStringLiteral("Printing "), error.number, error.description);
    }
    // Also reached when the file name is refused or a step has failed, so the bar does not stay on
    // screen after the click.
    PrBar->setVisible(false);
}

// The date is adjusted only when its box loses the focus, so a half-typed date is left alone.
// Selecting the old code on entry lets the next one replace it. The events are passed on, so both
// boxes still handle them.
bool RptCodeStk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DTPFrDt && event->type() == QEvent::FocusOut) core::FitDateBox(DTPFrDt);
    if (watched == txtSrNo && event->type() == QEvent::FocusIn) core::SelAllText(txtSrNo);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
