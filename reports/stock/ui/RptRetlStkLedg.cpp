#include "reports/stock/ui/RptRetlStkLedg.h"

#include <QCheckBox>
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
#include "reports/stock/retail_ledger.h"
#include "reports/stock/ui/ProductLedgerWindow.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptRetlStkLedg::RptRetlStkLedg(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptRetlStkLedg"));
    setWindowTitle(QStringLiteral("Product Wise Stock Ledger Report"));
    buildControls();
    PrBar->setVisible(false);
    DTPFrDt->setDate(core::ctx().dtYrStart);
    DTPToDt->setDate(core::FinToDate(core::Today()));
}

RptRetlStkLedg::~RptRetlStkLedg() {
    ClearRetlLdg();
}

void RptRetlStkLedg::buildControls() {
    platform::SetTwipsGeometry(this, 2000, 2000, 7020, 4230);
    auto* layout = new QGridLayout(this);
    auto* fields = new QFormLayout;
    pick_ = AddProductPick(this, "Frame1");
    OptAll = pick_.all;
    OptSelected = pick_.selected;
    CmbSelected = pick_.list;
    fields->addRow(pick_.frame);
    fields->addRow(QStringLiteral("Selected"), CmbSelected);
    txtSrNo = Named(new QLineEdit(this), "txtSrNo");
    txtOtherNo = Named(new QLineEdit(this), "txtOtherNo");
    txtOtherNo->setEnabled(false);
    for (QLineEdit* box : {txtSrNo, txtOtherNo}) {
        NoApostrophes(box);
        box->installEventFilter(this);
    }
    fields->addRow(QStringLiteral("Retail Code"), txtSrNo);
    fields->addRow(QStringLiteral("Other No"), txtOtherNo);
    ChZeroStk =
        Named(new QCheckBox(QStringLiteral("Show Product with &zero stock"), this), "ChZeroStk");
    fields->addRow(ChZeroStk);
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt");
    DTPToDt = Named(new QDateEdit(this), "DTPToDt");
    for (QDateEdit* picker : {DTPFrDt, DTPToDt}) {
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        picker->setCalendarPopup(true);
        picker->installEventFilter(this);
    }
    fields->addRow(QStringLiteral("From Date"), DTPFrDt);
    fields->addRow(QStringLiteral("To Date"), DTPToDt);
    layout->addLayout(fields, 0, 0);
    destination = AddFileDestination(
        this, "Frame2", QStringLiteral("Destination"),
        {QStringLiteral("&Screen"), QStringLiteral("&Printer"), QStringLiteral("&File")},
        "txtFileName");
    destination.fileName->setEnabled(true);
    layout->addWidget(destination.options.frame, 0, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrBar", false);
    PrBar = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    cmdClose->setText(QStringLiteral("&Close"));
    layout->addLayout(buttons.layout, 1, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &RptRetlStkLedg::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

bool RptRetlStkLedg::CmbSelected_Validate() {
    return ValidatePickedName(pick_);
}

bool RptRetlStkLedg::IsValidEntInput() {
    const QDate first = core::ctx().dtYrStart, last = core::ctx().dtYrEnd;
    const QDate from = DTPFrDt->date(), to = DTPToDt->date();
    QDateEdit* outside = nullptr;
    if (from < first || from > last)
        outside = DTPFrDt;
    else if (to < first || to > last)
        outside = DTPToDt;
    if (outside) {
        platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        outside->setFocus();
        return false;
    }
    if (from > to) {
        platform::MsgBox(QStringLiteral("To Date should not be smaller than from date"),
                         platform::vbOKOnly);
        return false;
    }
    if (OptSelected->isChecked() && PickedProduct(pick_) == 0) {
        platform::MsgBox(QStringLiteral("Please select the product name."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        CmbSelected->setFocus();
        return false;
    }
    return true;
}

bool RptRetlStkLedg::BuildEntLedger() {
    RetlLdgOptions options;
    options.fromDate = DTPFrDt->date();
    options.toDate = DTPToDt->date();
    options.prdId = OptSelected->isChecked() ? PickedProduct(pick_) : 0;
    options.code = txtSrNo->text();
    options.zeroStock = ChZeroStk->isChecked();
    options.progress = core::ui::BarProgress(PrBar);
    const platform::db::Result built = RunRetlLdg(options);
    // The table is written whole or not at all.
    if (!built)
        ShowStepError(QStringLiteral("Processing records "), built.error().number,
                      built.error().description);
    return built.ok();
}

void RptRetlStkLedg::cmdOk_Click() {
    if (!IsValidEntInput()) return;
    PrBar->setVisible(true);
    // The table is built before the file name is asked for.
    if (BuildEntLedger() && HasFileName(destination)) {
        const platform::reports::ReportError error = platform::ui::RunReport(RetlLdgReportRun(
            DTPFrDt->date(), DTPToDt->date(), ChosenDestination(destination.options),
            destination.fileName->text().trimmed()));
        if (!error.ok())
            ShowStepError(QStringLiteral("Printing "), error.number, error.description);
    }
    PrBar->setVisible(false);
}

bool RptRetlStkLedg::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == DTPFrDt || watched == DTPToDt) && event->type() == QEvent::FocusOut)
        core::FitDateBox(static_cast<QDateEdit*>(watched));
    if ((watched == txtSrNo || watched == txtOtherNo) && event->type() == QEvent::FocusIn)
        core::SelAllText(static_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
