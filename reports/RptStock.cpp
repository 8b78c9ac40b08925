/*
 * Prints stock documents with no choice of print mode. The document id is read from the working
 * context at load, at activation and again at Ok, so the caption and the run follow the context if
 * it changes while the dialog is open.
 */
#include "reports/RptStock.h"

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"
#include "reports/document_prints.h"

namespace reports {

RptStock::RptStock(QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptStock"), QStringLiteral("Report View"),
                     QStringLiteral("Out Put"), {}, parent) {
    setWindowTitle(StockCaptionAtLoad(core::ctx().intDocId));
}

// Activation takes its caption from a different function than the constructor does, so the two
// need not agree.
void RptStock::Form_Activate() {
    setWindowTitle(StockCaptionActivated(core::ctx().intDocId));
}

void RptStock::cmdOk_Click() {
    platform::reports::ReportRun run;
    StockRun(core::ctx().intDocId, &run);
    if (!chooseDestination(&run)) return;
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (error.ok()) return;
    platform::ErrorBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace reports
