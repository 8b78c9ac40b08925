/*
 * Runs the rate-wise ledger through three hooks: the input check, Build, which writes the run and
 * keeps its id in lSLID_, and Output, which reads that id, so Build must have succeeded before
 * Output.
 */
#include "reports/stock/ui/RptStkLdgRate.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>

#include "platform/ui/twips.h"
#include "reports/stock/fifo_ledger.h"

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

bool RptStkLdgRate::Build(const core::RowProgress& progress, platform::db::Result* result) {
    // The previous run's id goes in; a 0 coming back means failure and leaves lSLID_ as it was, so
    // the destructor still has that id to delete.
    const qint32 runId = RunFifoLdg(
        {dtpStartDate->date(), dtpEndDate->date(), ChosenProduct(), progress}, lSLID_, result);
    if (runId == 0) return false;
    lSLID_ = runId;
    return true;
}

void RptStkLdgRate::Output() {
    ShowReport(FifoLdgReportRun(lSLID_, dtpStartDate->date(), dtpEndDate->date(), Destination()),
               QStringLiteral("Populating "));
}

}  // namespace reports::stock
