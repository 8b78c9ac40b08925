/*
 * Prints a trade document with no choice of print mode: SalesBillRun fills the run for the
 * context's document id, the dialog adds the destination, and a failure goes to the box shared
 * with the sales invoice dialog.
 */
#include "reports/RptsalesBill.h"

#include "core/context.h"
#include "platform/ui/report_output.h"
#include "reports/RptSales.h"
#include "reports/document_prints.h"

namespace reports {

RptsalesBill::RptsalesBill(QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptsalesBill"), QStringLiteral("Report View"),
                     QStringLiteral("Out Put"), {}, parent) {
    setWindowTitle(SalesBillCaption(core::ctx().intDocId));
}

void RptsalesBill::Form_Activate() {
    setWindowTitle(SalesBillCaption(core::ctx().intDocId));
}

void RptsalesBill::cmdOk_Click() {
    platform::reports::ReportRun run;
    SalesBillRun(core::ctx().intDocId, &run);
    if (!chooseDestination(&run)) return;
    ShowTradePrintFailure(run, platform::ui::RunReport(run));
}

}  // namespace reports
