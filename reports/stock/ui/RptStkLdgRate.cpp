#include "reports/stock/ui/RptStkLdgRate.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>

#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/fifo_ledger.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

RptStkLdgRate::RptStkLdgRate(QWidget* parent)
    : ProductLedgerWindow({"RptStkLdgRate", QStringLiteral("Stock Ledger Ratewise FIFO"),
                           QStringLiteral("&Advance Search"), QStringLiteral("Printer")},
                          parent) {
    platform::SetTwipsGeometry(this, 3000, 1500, 7530, 3480);
}

RptStkLdgRate::~RptStkLdgRate() {
    DeleteFifoLdgRun(lSLID_);
}

bool RptStkLdgRate::IsValidInput() {
    return IsValidProduct() && IsValidPeriod(true);
}

bool RptStkLdgRate::Build(platform::db::Result* result) {
    const qint32 runId =
        RunFifoLdg({dtpStartDate->date(), dtpEndDate->date(), ChosenProduct()}, lSLID_, result);
    if (runId == 0) return false;
    lSLID_ = runId;
    return true;
}

void RptStkLdgRate::Output() {
    using platform::reports::Destination;
    const Destination destination = optFile->isChecked()      ? Destination::File
                                    : optPrinter->isChecked() ? Destination::Printer
                                                              : Destination::Window;
    const platform::reports::ReportError error = platform::ui::RunReport(
        FifoLdgReportRun(lSLID_, dtpStartDate->date(), dtpEndDate->date(), destination));
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar1->setVisible(false);
}

}  // namespace reports::stock
