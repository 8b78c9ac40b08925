#include "reports/stock/ui/RptPrdWsePrft.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/modal_screen.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/LVWPrdPrft.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptPrdWsePrft::RptPrdWsePrft(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptPrdWsePrft"));
    setWindowTitle(QStringLiteral("Product Wise Profit"));
    buildControls();
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
    OptAll->setChecked(true);
    FrRate->setEnabled(false);
    OptPurRate->setChecked(true);
    optScreen->setChecked(true);
    PrgBar1->setVisible(false);
    panel->PopPrdTree();
}

RptPrdWsePrft::~RptPrdWsePrft() {
    DeletePrdPrftRun(lSLID);
}

void RptPrdWsePrft::buildControls() {
    platform::SetTwipsGeometry(this, 1100, 100, 10125, 6825);
    auto* layout = new QGridLayout(this);
    layout->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 0, 0, 1, 2);
    panel = new ProductTreePanel(false, this);
    panel->lblSource->setVisible(false);
    panel->cmbSource->setVisible(false);
    layout->addWidget(panel, 1, 0, 3, 1);
    auto* kind = OptionFrame(this, QString(), "FrKind");
    OptAll = AddOption(kind, QStringLiteral("All Transactions"), QStringLiteral("OptAll"));
    OptSale = AddOption(kind, QStringLiteral("Profit as per Sales"), QStringLiteral("OptSale"));
    layout->addWidget(kind, 1, 1);
    FrRate = OptionFrame(this, QStringLiteral("Rate"), "FrRate");
    OptPurRate =
        AddOption(FrRate, QStringLiteral("Last Purchase Rate"), QStringLiteral("OptPurRate"));
    OptMstRate =
        AddOption(FrRate, QStringLiteral("Master Purchase Rate"), QStringLiteral("OptMstRate"));
    OptRvsRate =
        AddOption(FrRate, QStringLiteral("Revised Purchase Rate"), QStringLiteral("OptRvsRate"));
    layout->addWidget(FrRate, 2, 1);
    const DestinationFrame destination =
        AddDestinationFrame(this, "FrDest", QStringLiteral("Print Preview"));
    FrDest = destination.frame;
    optScreen = destination.screen;
    optPrinter = destination.printer;
    optFile = destination.file;
    layout->addWidget(FrDest, 3, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    cmdOk = buttons.ok;
    cmdCancel = buttons.close;
    layout->addLayout(buttons.layout, 4, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    connect(OptSale, &QRadioButton::toggled, FrRate, &QWidget::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &RptPrdWsePrft::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

PrdPrftOptions RptPrdWsePrft::Options() const {
    PrdPrftOptions o;
    o.startDate = dtpStartDate->date();
    o.endDate = dtpEndDate->date();
    o.subGroupIds = panel->TickedSubGroupIds();
    o.kind = OptSale->isChecked() ? ProfitKind::AsPerSales : ProfitKind::AllTransactions;
    o.basis = OptMstRate->isChecked()   ? CostBasis::MasterPurchase
              : OptRvsRate->isChecked() ? CostBasis::RevisedPurchase
                                        : CostBasis::LastPurchase;
    o.progress = core::ui::BarProgress(PrgBar1);
    return o;
}

bool RptPrdWsePrft::IsValidDates() {
    for (QDateEdit* picker : {dtpStartDate, dtpEndDate}) {
        if (core::IsInFinYear(picker->date())) continue;
        picker->setFocus();
        return false;
    }
    if (dtpStartDate->date() <= dtpEndDate->date()) return true;
    platform::MsgBox(QStringLiteral("Start Date should not be greater than end date"),
                     platform::vbInformation, QStringLiteral("Billing.."));
    dtpEndDate->setFocus();
    return false;
}

void RptPrdWsePrft::cmdOk_Click() {
    if (!IsValidDates()) return;
    PrgBar1->setVisible(true);
    const PrdPrftOptions options = Options();
    platform::db::Result result;
    const qint32 runId = RunPrdPrft(options, lSLID, &result);
    if (!result) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar1->setVisible(false);
        return;
    }
    lSLID = runId;
    core::ctx().intDocId = static_cast<qint16>(options.kind);
    output();
    cmdOk->setEnabled(false);
}

void RptPrdWsePrft::output() {
    const ProfitKind kind = Options().kind;
    if (optScreen->isChecked()) {
        const QDate start = dtpStartDate->date(), end = dtpEndDate->date();
        core::ShowScreenModal(QStringLiteral("LVWPrdPrft"), this, [&](QWidget* screen) {
            static_cast<LVWPrdPrft*>(screen)->PopLedger(lSLID, kind, start, end);
        });
        return;
    }
    const platform::reports::ReportError error = platform::ui::RunReport(PrdPrftReportRun(
        lSLID, kind, dtpStartDate->date(), dtpEndDate->date(), optFile->isChecked()));
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar1->setVisible(false);
}

bool RptPrdWsePrft::eventFilter(QObject* watched, QEvent* event) {
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
