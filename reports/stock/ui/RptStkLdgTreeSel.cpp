#include "reports/stock/ui/RptStkLdgTreeSel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/modal_screen.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/stock_ledger_list.h"
#include "reports/stock/ui/LVWStkLdg.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

bool OutOfYear(QDateEdit* date) {
    const QDate d = date->date();
    if (d >= core::ctx().dtYrStart && d <= core::ctx().dtYrEnd) return false;
    platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                     QStringLiteral("Validation Message"));
    date->setFocus();
    return true;
}

}  // namespace

RptStkLdgTreeSel::RptStkLdgTreeSel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptStkLdgTreeSel"));
    setWindowTitle(QStringLiteral("Stock Ledger Report"));
    buildControls();
    loadDefaults();
}

RptStkLdgTreeSel::~RptStkLdgTreeSel() {
    DeleteStkLdgRun(lSLID);
}

void RptStkLdgTreeSel::buildControls() {
    platform::SetTwipsGeometry(this, 1100, 100, 10125, 6825);
    auto* layout = new QGridLayout(this);
    layout->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 0, 0, 1, 2);
    panel = new ProductTreePanel(true, this);
    panel->lblSource->setVisible(false);
    panel->cmbSource->setVisible(false);
    layout->addWidget(panel, 1, 0, 3, 1);
    CmdAdv = Named(new QPushButton(QStringLiteral("Advance ..."), this), "CmdAdv");
    layout->addWidget(CmdAdv, 1, 1);
    const DestinationFrame destination =
        AddDestinationFrame(this, "Frame2", QStringLiteral("Print Preview"));
    Frame2 = destination.frame;
    optScreen = destination.screen;
    optPrinter = destination.printer;
    optFile = destination.file;
    layout->addWidget(Frame2, 2, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    cmdOk = buttons.ok;
    cmdCancel = buttons.close;
    layout->addLayout(buttons.layout, 4, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    connect(panel, &ProductTreePanel::nodeTicked, this, [this] {
        strAdvPrdIds.clear();
        blnTreeSel = true;
    });
    connect(CmdAdv, &QPushButton::clicked, this, &RptStkLdgTreeSel::CmdAdv_Click);
    connect(cmdOk, &QPushButton::clicked, this, &RptStkLdgTreeSel::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void RptStkLdgTreeSel::loadDefaults() {
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
    optScreen->setChecked(true);
    PrgBar1->setVisible(false);
    panel->PopPrdTree();
}

void RptStkLdgTreeSel::CmdAdv_Click() {
    core::ctx().strSelPrdIds.clear();
    core::ExecScreenByName(QStringLiteral("frmSrchMultiPrd"), this);
    const QString picked = core::ctx().strSelPrdIds;
    if (picked.isEmpty()) return;
    if (!strAdvPrdIds.isEmpty()) {
        strAdvPrdIds += QLatin1Char(',') + picked;
        return;
    }
    strAdvPrdIds = picked;
    if (strAdvPrdIds.trimmed().isEmpty()) return;
    panel->chSel->setChecked(false);
    emit panel->chSel->clicked(false);
    blnTreeSel = false;
}

std::vector<qint32> RptStkLdgTreeSel::ChosenProducts() const {
    if (!strAdvPrdIds.trimmed().isEmpty() && !blnTreeSel) return PrdIdsOfList(strAdvPrdIds);
    return panel->TickedProductIds();
}

bool RptStkLdgTreeSel::IsValidDates() {
    if (OutOfYear(dtpStartDate) || OutOfYear(dtpEndDate)) return false;
    if (dtpStartDate->date() > dtpEndDate->date()) {
        platform::MsgBox(QStringLiteral("Start Date should not be greater than end date"),
                         platform::vbInformation, QStringLiteral("Billing.."));
        return false;
    }
    return true;
}

void RptStkLdgTreeSel::cmdOk_Click() {
    if (!IsValidDates()) return;
    PrgBar1->setVisible(true);
    platform::db::Result result;
    const qint32 runId =
        RunStkLdg({dtpStartDate->date(), dtpEndDate->date(), ChosenProducts()}, lSLID, &result);
    if (!result) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar1->setVisible(false);
        return;
    }
    lSLID = runId;
    output();
    cmdOk->setEnabled(false);
}

void RptStkLdgTreeSel::output() {
    if (optScreen->isChecked()) {
        const StkLdgSource source{lSLID, dtpStartDate->date(), dtpEndDate->date()};
        core::ShowScreenModal(QStringLiteral("LVWStkLdg"), this, [&source](QWidget* screen) {
            static_cast<LVWStkLdg*>(screen)->PopStkLdgList(source);
        });
        return;
    }
    const platform::reports::ReportError error = platform::ui::RunReport(
        StkLdgReportRun(lSLID, dtpStartDate->date(), dtpEndDate->date(), optFile->isChecked()));
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar1->setVisible(false);
}

bool RptStkLdgTreeSel::eventFilter(QObject* watched, QEvent* event) {
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
